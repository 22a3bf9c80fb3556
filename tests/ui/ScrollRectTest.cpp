/*
 * Checks that a scroll view follows a drag, respects its ends, glides after release and leaves
 * taps to the buttons inside it. SetUp builds the view and records each value change; the tests
 * then drag or set a position, and read the content's anchoredPosition.y. That runs from 0 at the
 * top to 1200 - 300 = 900 at the bottom, while the normalized position runs from 1 down to 0.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using engine::MovementType;
using engine::ScrollRect;
using engine::Vec2;

// A 300x300 vertical view over content 300x1200, its top at the view's top.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Image* view = ImageWidget("View", nullptr, {300, 300});
        view->gameObject().AddComponent<engine::RectMask2D>();
        content = Widget("Content", &view->gameObject(), {300, 1200});
        content->SetAnchors({0, 1}, {1, 1});
        // With anchors spanning the view's width, sizeDelta.x is added to that width. The 300 set
        // above would make the content 600 wide, so it is replaced by 0.
        content->sizeDelta = {0, 1200};
        content->pivot = {0.5f, 1};
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vec2 v) { values.push_back(v); });
        Frame();
    }
    engine::RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> values;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndRaisesValueChanged) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);  // at the top
    // Without inertia the content stays where the release leaves it, so the distance can be
    // checked exactly.
    scroll->inertia = false;
    // Six steps of 50 pixels; the drag starts at the first, past the threshold, and follows from there.
    Drag(Screen({0, -100}), Screen({0, 200}), 6);
    EXPECT_NEAR(content->anchoredPosition.y, 250.0f, 1e-3);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f);
    ASSERT_FALSE(values.empty());
    // 250 of the 900 units of travel are used up: 1 - 250 / 900 is about 0.722.
    EXPECT_NEAR(values.back().y, 1.0f - 250.0f / 900.0f, 1e-4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 900.0f, 1e-4);
}

TEST_F(ScrollRectTest, ContentDraggedPastTheEndComesBackOrIsHeld) {
    // The finger pulls the content 150 pixels down past its top (four steps of 50, the first
    // starting the drag), holds, then lets go.
    struct Case {
        MovementType type;
        // Negative means pulled below the view's top. Clamped holds at 0 and Unrestricted follows
        // the finger fully; Elastic must give way, but by less than the finger moved.
        float lowest, highest;  // where the content's top may be while held
        bool settlesBack;
    } cases[] = {{MovementType::Clamped, 0.0f, 0.0f, true},
                 {MovementType::Elastic, -149.0f, -10.0f, true},
                 {MovementType::Unrestricted, -150.0f, -150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scroll->movementType = c.type;
        // Position and leftover speed would otherwise carry over from the previous case.
        content->anchoredPosition = {};
        scroll->StopMovement();
        // The finger stays down, so the limits are checked before the release lets the content
        // spring back.
        Drag(Screen({0, 100}), Screen({0, -100}), 4, true);
        EXPECT_GE(content->anchoredPosition.y, c.lowest - 1e-3f);
        EXPECT_LE(content->anchoredPosition.y, c.highest + 1e-3f);
        world.input().QueueTouch(0, engine::TouchPhase::Ended, Screen({0, -100}));
        world.RunFrames(120);
        if (c.settlesBack) {
            EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
        }
    }
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndSlowsDown) {
    Drag(Screen({0, -100}), Screen({0, 50}), 3);
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity.y, 0.0f);
    world.RunFrames(10);
    float later = content->anchoredPosition.y;
    EXPECT_GT(later, released);
    world.RunFrames(300);
    // The speed must be exactly 0, so the glide has to come to a real stop and not just fade
    // towards one.
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_LE(content->anchoredPosition.y, 900.0f + 0.5f);  // never left resting past the end
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 900.0f, 1e-3);
    scroll->SetNormalizedPosition({0.0f, 0.5f});
    // Both setters move the content at once, before any frame: 0 is the bottom, and 0.5 is half of
    // 900.
    EXPECT_NEAR(content->anchoredPosition.y, 450.0f, 1e-3);
    Frame();
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 0.5f, 1e-4);
}

TEST_F(ScrollRectTest, AButtonInTheContentClicksOnATapButNotWhenTheDragScrolls) {
    engine::Image* cell = ImageWidget("Cell", &content->gameObject(), {300, 100}, {0, -150});
    // The offset of -150 now counts from the content's top, which is 150 above the view's centre.
    cell->rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});  // centred in the view
    auto* button = cell->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The cell moves along with the content, so the finger is still over it at the end. There is
    // no click even so, because the scroll view took the drag from the button that was pressed.
    Drag(Screen({0, 0}), Screen({0, 100}), 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition.y, 50.0f);
}
