/*
 * Lays out the menu scenes at three window sizes and compares the resulting rectangles with the
 * screen and with each other. The test sets the window size and the difficulty switch, shows a
 * scene through the fixture and runs two frames before anything is measured. ExpectFits then
 * gathers the visible buttons and the inked part of the labels as Piece values and checks them,
 * while ExpectGridFits looks at the level grid's active cells. The window size is global state
 * that the whole layout hangs on, so it is set before a scene is shown and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/levels/ChapterListController.h"
#include "game/levels/GameRecord.h"
#include "game/levels/ScrollGridView.h"
#include "game/levels/ScrollPageView.h"
#include "menus/MenuFixture.h"

namespace tamblin {
namespace {

struct Shape { int width, height; };
constexpr Shape kShapes[] = {{540, 960}, {720, 960}, {432, 960}};  // 9:16, 3:4, 9:20

// One measured button or label. The object pointer is borrowed from the world and serves the
// ancestry checks, so a Piece must not outlive the scene it was taken from.
struct Piece {
    std::string name;
    engine::ScreenRect rect;
    const engine::GameObject* object;
};

// True only when the rectangles share more than kTouch on both axes. With a spanning x 0 to 100, b
// starting at 99.5 passes as touching (100.5 < 100 fails), while b starting at 98 overlaps if
// their heights do too.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    constexpr float kTouch = 1.0f;  // rectangles that only touch do not overlap
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
           b.y + kTouch < a.y + a.height;
}

// Each edge may stick out by kSlack, so rounding in the layout does not fail a widget that fills
// the screen: a left edge at -0.8 passes against 0, one at -1.2 does not.
bool Inside(const engine::ScreenRect& inner, const engine::ScreenRect& outer) {
    constexpr float kSlack = 1.0f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Walks up the parents starting with the object itself, so an object counts as below itself; a
// null object gives false.
bool IsBelow(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* at = object; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

std::string Describe(const engine::ScreenRect& r) { return fmt::format("({0:.0f},{1:.0f} {2:.0f}x{3:.0f})", r.x, r.y, r.width, r.height); }

// The menu screens at every window shape the game is made for, in the states that show the most:
// what a player reads or presses lies wholly on screen, labels fit their boxes on one line, and no
// label or button covers another button (a label may sit wholly on one, as a caption does).
class MenuFitTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The label checks measure real text, so the fonts join the dialogs in the test's asset
        // directory, which the base set-up has to prepare first.
        std::filesystem::copy(testing::SourcePath("assets/Fonts"), assets / "Fonts", std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        // The size is static and would carry over into later tests of the same process.
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        MenuFixture::TearDown();
    }

    // The part of a label's box its letters take, by its alignment.
    static engine::ScreenRect Ink(const engine::Text& text) {
        engine::ScreenRect box = text.rectTransform().screenRect();
        engine::Vec2 size = text.preferredSize().value_or(engine::Vec2{});
        // Turns canvas units into screen pixels: a box 270 pixels wide for 540 units gives 0.5, so
        // text 200 units wide takes 100 pixels. The lower bound of 1 keeps a box of no width from
        // dividing by zero.
        float scale = box.width / std::max(text.rectTransform().size().x, 1.0f);
        float w = std::min(size.x * scale, box.width), h = std::min(size.y * scale, box.height);
        // The alignments count row by row, three columns each, so the remainder gives left, centre
        // or right. Value 4 gives 1, centred: 100 pixels of text in a 270 pixel box start 85 from
        // its left edge.
        int column = static_cast<int>(text.alignment) % 3;
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) / 2 : box.x + box.width - w;
        return {x, box.y + (box.height - h) / 2, w, h};
    }

    // Whether the object is drawn only inside a scroll view's viewport, or on a page not in view.
    bool Clipped(const engine::GameObject& object) const {
        if (object.GetComponentInParent<engine::RectMask2D>()) return true;
        for (ScrollPageView* pager : world->FindObjectsOfType<ScrollPageView>()) {
            // Widgets outside this pager's page strip are not hidden by its paging, so the search
            // goes on to the next pager.
            if (!IsBelow(&object, &pager->pageNode->gameObject())) continue;
            return !IsBelow(&object, pager->pageItems[static_cast<size_t>(pager->currentPage())]);
        }
        return false;
    }

    void ExpectFits(const std::string& where) {
        const engine::ScreenRect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height())};
        std::vector<Piece> buttons, labels;
        for (engine::Button* button : world->FindObjectsOfType<engine::Button>()) {
            const engine::GameObject& object = button->gameObject();
            if (object.activeInHierarchy() && !Clipped(object)) {
                buttons.push_back({object.name, object.GetComponent<engine::RectTransform>()->screenRect(), &object});
            }
        }
        for (engine::Text* text : world->FindObjectsOfType<engine::Text>()) {
            const engine::GameObject& object = text->gameObject();
            if (!object.activeInHierarchy() || text->text.empty() || Clipped(object)) continue;
            labels.push_back({object.name + " \"" + text->text + "\"", Ink(*text), &object});
            // Both sides are unscaled canvas units. Ink cuts its rectangle down to the box, so the
            // rectangle checks further down would miss a label that is too long.
            EXPECT_LE(text->preferredSize()->x, text->rectTransform().size().x + 1.0f)
                << where << ": " << labels.back().name << " is wider than its box";
        }
        // Without a button the loops below would compare nothing and pass, so an empty screen
        // fails here.
        ASSERT_FALSE(buttons.empty()) << where;
        for (const std::vector<Piece>* pieces : {&buttons, &labels}) {
            for (const Piece& piece : *pieces) {
                EXPECT_TRUE(Inside(piece.rect, screen)) << where << ": " << piece.name << " at " << Describe(piece.rect) << " leaves the screen";
            }
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (const std::vector<Piece>* pieces : {&buttons, &labels}) {
                for (const Piece& other : *pieces) {
                    const Piece& button = buttons[i];
                    // A widget is not compared with itself, nor with its own ancestors or
                    // descendants, such as a button's caption.
                    if (&other == &button || IsBelow(other.object, button.object) || IsBelow(button.object, other.object)) continue;
                    // Both pieces lie in the same vector, so address order is index order and each
                    // pair is compared once: of three buttons, 0-1, 0-2 and 1-2.
                    if (pieces == &buttons && &other < &button) continue;
                    // A label that is no child of the button may still serve as its caption if it
                    // lies wholly on it; one that covers it partly goes on to the overlap check.
                    if (pieces == &labels && Inside(other.rect, button.rect)) continue;
                    EXPECT_FALSE(Overlap(button.rect, other.rect)) << where << ": " << button.name << " " << Describe(button.rect)
                                                                   << " and " << other.name << " " << Describe(other.rect);
                }
            }
        }
    }

    // The grid's cells sit side by side within the screen, whichever rows are in view.
    void ExpectGridFits(const std::string& where) {
        ScrollGridView* grid = world->FindObjectsOfType<ScrollGridView>().at(0);
        engine::ScreenRect view = grid->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(view, {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}))
            << where << ": the grid " << Describe(view);
        for (const auto& cell : grid->elements()) {
            if (!cell->gameObject().activeSelf()) continue;
            engine::ScreenRect r = cell->GetComponent<engine::RectTransform>()->screenRect();
            // Only the sides are checked, since a scrolled row may reach past the top or bottom of
            // the view.
            EXPECT_GE(r.x, view.x - 1.0f) << where;
            EXPECT_LE(r.x + r.width, view.x + view.width + 1.0f) << where;
        }
    }
};

TEST_F(MenuFitTest, EveryScreenFitsEveryWindowShape) {
    for (int level = 1; level <= 30; ++level) GameRecord::Win(level);  // the challenge button shows
    GameRecord::SetCurrentLevel(11);  // chapter 2: the pager opens between its arrows
    for (const Shape& shape : kShapes) {
        engine::Screen::SetSize(shape.width, shape.height);
        const std::string size = fmt::format("{0}x{1}", shape.width, shape.height);
        for (bool difficultyMode : {false, true}) {
            // Set on every pass, false included, because the switch would otherwise stay on from
            // the shape before.
            platform->switches["difficulty"] = difficultyMode;
            // The switch decides which scenes lead to the levels, so each shape is checked on five
            // screens, LevelList once in each mode.
            const std::vector<std::string> scenes = difficultyMode ? std::vector<std::string>{"Difficulity", "LevelList"}
                                                                   : std::vector<std::string>{"Home", "ChapterList", "LevelList"};
            for (const std::string& scene : scenes) {
                Show(scene);
                world->RunFrames(2);
                ExpectFits(scene + " at " + size);
                if (scene == "LevelList") ExpectGridFits(scene + " at " + size);
            }
        }
    }
}

}  // namespace
}  // namespace tamblin
