/*
 * Drives the chapter pager by initialisation, dot presses, drags and raw touches, and checks which
 * page it comes to rest on. SetUp writes a probe scene derived from ChapterList; most tests show
 * it through Pager, which calls Init with their own page count and start page. The last test shows
 * the full ChapterList instead and sends its touches through the world's input. Turning a page
 * takes time, so positions are read only after 60 frames.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "game/levels/ScrollPageView.h"
#include "menus/MenuFixture.h"

namespace tamblin {
namespace {

// The shipped chapter pager without its controller, so that each test initialises it itself.
class ScrollPageViewTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(assets / "Scenes" / "ChapterList.json"));
        // The controller is found by its place as the last object of the scene; an object added
        // after it would be removed in its stead.
        scene["objects"].erase(scene["objects"].size() - 1);
        std::ofstream(assets / "Scenes" / "PagerProbe.json") << scene.dump();
    }
    // Shows the scene afresh on each call, so a pager returned earlier should not be used after
    // the next call.
    ScrollPageView& Pager(int pages, int initPage) {
        Show("PagerProbe");
        ScrollPageView* view = world->FindObjectsOfType<ScrollPageView>(true).at(0);
        view->Init(pages, initPage);
        return *view;
    }
    // Hides the fixture's Shown, which takes a name, within this class and its tests.
    static bool Shown(const engine::Ref<engine::Button>& arrow) { return arrow->gameObject().activeSelf(); }
    float StripX(ScrollPageView& view) { return view.pageNode->anchoredPosition.x; }
    // A drag of `dx` screen pixels (two canvas units each) across the pager's middle.
    void Drag(ScrollPageView& view, float dx) {
        // Calls the handlers directly, so the position may leave the window: for dx = -300 it goes
        // from 100 to -50 in OnDrag and -200 in OnEndDrag.
        engine::PointerEventData data;
        data.position = {100.0f, 480.0f};
        view.OnBeginDrag(data);
        data.position.x += dx / 2;
        view.OnDrag(data);
        data.position.x += dx / 2;
        view.OnEndDrag(data);
        world->RunFrames(60);
    }
};

TEST_F(ScrollPageViewTest, TheInitialPageIsKeptInRange) {
    // Five pages have indices 0 to 4; 7 falls back to the first page rather than to the nearest
    // one.
    ScrollPageView& outside = Pager(5, 7);
    EXPECT_EQ(outside.currentPage(), 0);
    EXPECT_EQ(outside.pageItems.size(), 5u);
    EXPECT_FALSE(Shown(outside.arrowLeft));
    EXPECT_TRUE(Shown(outside.arrowRight));

    ScrollPageView& last = Pager(5, 4);
    EXPECT_EQ(last.currentPage(), 4);
    EXPECT_TRUE(Shown(last.arrowLeft));
    EXPECT_FALSE(Shown(last.arrowRight));
    EXPECT_FLOAT_EQ(StripX(last), last.PageX(4));
    EXPECT_FLOAT_EQ(last.paginations[4]->transform().localScale().x, last.focusPaginationSizeFactor);
    EXPECT_FLOAT_EQ(last.paginations[0]->transform().localScale().x, last.defaultPaginationSizeFactor);
}

TEST_F(ScrollPageViewTest, ADotJumpsToItsPage) {
    ScrollPageView& view = Pager(5, 4);
    view.paginations[0]->onClick.Invoke();
    world->RunFrames(60);
    EXPECT_EQ(view.currentPage(), 0);
    EXPECT_FALSE(Shown(view.arrowLeft));
    EXPECT_TRUE(Shown(view.arrowRight));
    EXPECT_FLOAT_EQ(StripX(view), view.PageX(0));
    EXPECT_FLOAT_EQ(view.paginationNode->anchoredPosition.x, view.PaginationX(0));
    EXPECT_FLOAT_EQ(view.paginations[4]->transform().localScale().x, view.defaultPaginationSizeFactor);
    EXPECT_FLOAT_EQ(view.paginations[0]->transform().localScale().x, view.focusPaginationSizeFactor);
    view.paginations[0]->onClick.Invoke();
    EXPECT_EQ(view.currentPage(), 0) << "the current dot does nothing";
}

TEST_F(ScrollPageViewTest, DragsTurnThePageOnlyPastTheSnapDistanceAndWithinThePages) {
    struct Case { int start; float dx; int page; };
    // A negative dx leads to the next page. 40 pixels, or 80 canvas units, spring back; 300 turn
    // one page, and at page 4 or 0 there is none left to turn to.
    for (const Case& c : {Case{2, -40.0f, 2}, Case{2, 40.0f, 2}, Case{2, -300.0f, 3}, Case{2, 300.0f, 1},
                          Case{4, -300.0f, 4}, Case{0, 300.0f, 0}}) {
        ScrollPageView& view = Pager(5, c.start);
        Drag(view, c.dx);
        EXPECT_EQ(view.currentPage(), c.page) << c.start << " by " << c.dx;
        EXPECT_FLOAT_EQ(StripX(view), view.PageX(c.page)) << c.start << " by " << c.dx;
    }
}

TEST_F(ScrollPageViewTest, AFingerSwipedOverACardTurnsThePageWithoutOpeningIt) {
    Show("ChapterList");
    ScrollPageView* view = world->FindObjectsOfType<ScrollPageView>().at(0);
    ASSERT_EQ(view->currentPage(), 0);
    world->input().QueueTouch(0, engine::TouchPhase::Began, {380.0f, 480.0f});
    world->RunFrames(1);
    // Six moves of 40 pixels take the finger from 380 to 140, where it is lifted. Each gets its
    // own frame, so the pager sees a gradual swipe instead of one jump.
    for (int step = 1; step <= 6; ++step) {
        world->input().QueueTouch(0, engine::TouchPhase::Moved, {380.0f - 40.0f * static_cast<float>(step), 480.0f});
        world->RunFrames(1);
    }
    world->input().QueueTouch(0, engine::TouchPhase::Ended, {140.0f, 480.0f});
    world->RunFrames(60);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_FALSE(manager->IsSceneLoading()) << "the drag took the press from the card";
}

}  // namespace
}  // namespace tamblin
