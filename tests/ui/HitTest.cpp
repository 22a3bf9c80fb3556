/*
 * Checks which widget a screen point hits and which pointer events follow from a gesture. The hit
 * tests ask the UiSystem directly; the gesture tests send touches and compare the shared log that
 * Recorder components write, so the order of events matters as much as their number. Target builds
 * a widget that can be hit and also records.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

namespace {

// Writes every pointer event it gets into a shared log, with its object's name.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Not owned. It must be set before the first event arrives, since Note uses it without a
    // check; Target does so right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject().name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

}  // namespace

class HitTest : public UiFixture {
protected:
    engine::Image* Target(const std::string& name, GameObject* parent, Vec2 size, Vec2 centre = {}) {
        engine::Image* image = ImageWidget(name, parent, size, centre);
        image->gameObject().AddComponent<Recorder>()->log = &log;
        return image;
    }
    // Raycasts straight away, without input or a frame, with the point given as an offset from the
    // screen centre. "none" stands for a null result.
    std::string HitAt(Vec2 fromCentre) {
        GameObject* hit = engine::UiSystem::Of(world).Raycast(Screen(fromCentre));
        return hit ? hit->name : "none";
    }
    std::vector<std::string> log;
};

TEST_F(HitTest, TopmostWidgetWins) {
    Target("Back", nullptr, {300, 300});
    engine::Image* front = Target("Front", nullptr, {100, 100});
    Frame();
    EXPECT_EQ(HitAt({0, 0}), "Front");  // the later sibling draws on top
    // Front reaches 50 from the centre and Back 150, so 120 hits only Back and 200 hits neither.
    EXPECT_EQ(HitAt({120, 0}), "Back");
    EXPECT_EQ(HitAt({200, 0}), "none");

    // No Frame() comes between these changes and the checks, so the raycast must read the flags
    // live. The target flag is restored before the group is added, leaving the group as the only
    // cause.
    front->raycastTarget = false;
    EXPECT_EQ(HitAt({0, 0}), "Back");
    front->raycastTarget = true;
    front->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitAt({0, 0}), "Back");
}

TEST_F(HitTest, CanvasSortingOrderBeatsHierarchyOrder) {
    GameObject* dialog = world.CreateGameObject("Dialog");
    auto* dialogCanvas = dialog->AddComponent<engine::Canvas>();
    // The dialog is a canvas of its own. Order 5 puts it above the fixture's canvas although the
    // other widget was created later; -1 puts it below.
    dialogCanvas->sortingOrder = 5;
    Target("DialogPanel", dialog, {200, 200});
    Target("LaterButLower", nullptr, {200, 200});
    Frame();
    EXPECT_EQ(HitAt({0, 0}), "DialogPanel");
    dialogCanvas->sortingOrder = -1;
    EXPECT_EQ(HitAt({0, 0}), "LaterButLower");
}

TEST_F(HitTest, AMaskClipsHitsOutsideIt) {
    engine::RectTransform* view = Widget("View", nullptr, {100, 100});
    view->gameObject().AddComponent<engine::RectMask2D>();
    Target("Content", &view->gameObject(), {100, 400});
    Frame();
    EXPECT_EQ(HitAt({0, 40}), "Content");
    // The content reaches 200 up from the centre, so 150 is over it, but the mask ends at 50.
    EXPECT_EQ(HitAt({0, 150}), "none");
}

TEST_F(HitTest, EventsGoToTheNearestHandler) {
    // The label takes no events of its own, so they bubble to the panel holding it.
    engine::Image* panel = Target("Panel", nullptr, {300, 300});
    ImageWidget("Label", &panel->gameObject(), {50, 50});
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));

    // A drag taken by the object that took the press, ended over it, still clicks it.
    log.clear();
    // The first of the three moves raises both begin and drag, which is why three drags are
    // logged. The click comes between up and end.
    Drag(Screen({0, 0}), Screen({0, 60}), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:begin", "Panel:drag", "Panel:drag", "Panel:drag",
                                             "Panel:up", "Panel:click", "Panel:end"}));
}

TEST_F(HitTest, AMoveBelowTheDragThresholdStaysAClick) {
    Target("Panel", nullptr, {300, 300});
    // The whole move is under 6 pixels long, too short to begin a drag.
    Drag(Screen({0, 0}), Screen({4, 4}), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(HitTest, ATapWithinOneFrameStillPressesAndClicks) {
    Target("Panel", nullptr, {300, 300});
    // Both phases wait in the queue for a single frame, so neither may overwrite the other. Finger
    // 3 shows that the id need not be 0.
    world.input().QueueTouch(3, engine::TouchPhase::Began, Screen({0, 0}));
    world.input().QueueTouch(3, engine::TouchPhase::Ended, Screen({0, 0}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(HitTest, AHandlerThatDestroysItsObjectEndsTheGestureQuietly) {
    engine::Image* panel = Target("Panel", nullptr, {300, 300});
    // The last argument keeps the finger down, so the panel is destroyed in the middle of a drag.
    // The log belongs to the fixture and outlives the panel's Recorder.
    Drag(Screen({0, 0}), Screen({0, 60}), 1, true);
    world.Destroy(&panel->gameObject());
    Frame();
    world.input().QueueTouch(0, engine::TouchPhase::Moved, Screen({0, 90}));
    Frame();
    world.input().QueueTouch(0, engine::TouchPhase::Ended, Screen({0, 90}));
    Frame();
    // The last entry is still a drag, so no up, click or end was logged after it.
    EXPECT_EQ(log.back(), "Panel:drag");
}
