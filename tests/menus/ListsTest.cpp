/*
 * Checks the chapter list and the level list, including the scrolling grid that reuses a small set
 * of cells for a long run of levels. Tests install a catalogue, record wins and stars, open a
 * scene with Show, and then inspect the controllers and cells found in the world. Thumbnails
 * arrive separately through the screenshots object, whose load event the cells listen to, so
 * several tests concern which cell may react and when it must stop listening. Scrolling is
 * imitated by moving the grid's content and notifying it directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/media/Texture2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Star.h"
#include "game/levels/ChapterElement.h"
#include "game/levels/ChapterListController.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelElement.h"
#include "game/levels/LevelListController.h"
#include "game/levels/ScrollGridView.h"
#include "game/levels/ScrollPageView.h"
#include "menus/MenuFixture.h"

namespace tamblin {
namespace {

class ListsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The view's height decides how many rows fit, so the screen is fixed here and does not
        // depend on what an earlier test left.
        engine::Screen::SetSize(540, 960);
    }
    // Finds the single object of a type, inactive ones included. It uses EXPECT because a
    // GoogleTest ASSERT cannot be used in a function that returns a value; with none found the
    // result is null.
    template <class T>
    T* Only() {
        std::vector<T*> found = world->FindObjectsOfType<T>(true);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }
    ScrollGridView* Grid() { return Only<LevelListController>()->gridView.get(); }
    // The cells showing data, in window order.
    std::vector<LevelElement*> ShownCells() {
        // Elements without data stay in the grid but are inactive, so they are passed over. An
        // index into the result therefore counts visible cells, with 0 for the first.
        std::vector<LevelElement*> cells;
        for (const auto& element : Grid()->elements()) {
            auto* cell = dynamic_cast<LevelElement*>(element.get());
            if (cell && cell->gameObject().activeSelf()) cells.push_back(cell);
        }
        return cells;
    }
    static std::vector<std::string> StarSprites(LevelElement& cell) {
        std::vector<std::string> sprites;
        for (const auto& star : cell.starImages) sprites.push_back(star->statImage->sprite);
        return sprites;
    }
    // Scrolls the grid's content to `y` and lets the grid hear of it.
    void ScrollTo(float y) {
        // Writing the position does not notify the grid, hence the explicit call. The argument can
        // be zero because the grid goes by the container's position.
        Grid()->container->anchoredPosition.y = y;
        Grid()->OnValueChanged({0.0f, 0.0f});
    }
};

TEST_F(ListsTest, ChapterCardsShowStarsOrTheLockAndItsTip) {
    // The first chapter holds 12 levels, or 36 stars. Six levels with three stars and one with two
    // give 20, which is short of the 40 needed by chapter 2. With 7 of 12 passed, chapter 1 is not
    // marked as passed either.
    UseCatalogue(ChapterCatalogue({12, 10, 10}, {0, 40, 80}));
    for (int level = 1; level <= 7; ++level) {
        GameRecord::Win(level);
        GameRecord::SetStarsInLevel(level, level == 7 ? 2 : 3);
    }
    Show("ChapterList");
    ChapterListController* list = Only<ChapterListController>();
    ASSERT_EQ(list->chapterElements.size(), 3u);
    ChapterElement& open = *list->chapterElements[0];
    EXPECT_EQ(open.nameText->text, "Chapter 1");
    EXPECT_EQ(open.starCountText->text, "20/36");
    EXPECT_TRUE(open.starObject->activeSelf());
    EXPECT_FALSE(open.lockedObject->activeSelf());
    EXPECT_FALSE(open.passedImage->activeSelf());

    ChapterElement& locked = *list->chapterElements[1];
    EXPECT_TRUE(locked.lockedObject->activeSelf());
    EXPECT_FALSE(locked.starObject->activeSelf());
    EXPECT_EQ(locked.lockedText->text, "40");
    // The click handler is called directly, so the lock has to be respected inside it and not just
    // by the look of the card.
    locked.OnButtonClicked();
    EXPECT_TRUE(DialogManager::Instance().IsDialogShowing(DialogType::UnlockTipDialog));
    EXPECT_FALSE(manager->IsSceneLoading()) << "a locked chapter opens no level list";

    open.OnButtonClicked();
    EXPECT_EQ(manager->currentSceneName, "LevelList");
}

TEST_F(ListsTest, AChapterCardShowsTheThumbnailOfItsFirstLevel) {
    UseCatalogue(ChapterCatalogue({10, 10}, {0, 40}));
    Show("ChapterList");
    world->RunFrames(10);  // the shipped-thumbnail requests are all answered (none ship here)
    ChapterElement& second = *Only<ChapterListController>()->chapterElements[1];
    ASSERT_EQ(second.chapterInfo->StartLevelID(), 11);
    EXPECT_FALSE(second.screenshotImage->gameObject().activeSelf()) << "no picture: the blank frame shows";
    auto picture = engine::Texture2D::Create(4, 4);
    // Chapter 2 begins at level 11. A picture for level 12 belongs to the same chapter but must
    // not be taken for its card.
    screenshots->AddScreenshot(12, picture);
    EXPECT_FALSE(second.screenshotImage->gameObject().activeSelf()) << "not its first level";
    screenshots->AddScreenshot(11, picture);
    EXPECT_TRUE(second.screenshotImage->gameObject().activeSelf()) << "shown on a locked card too, under the lock";
    EXPECT_EQ(second.screenshotImage->textureObject(), picture);
}

TEST_F(ListsTest, TheNextChapterButtonLeadsOnExceptFromTheLastTwoChapters) {
    // Chapter 9 opens at 160 stars.
    UseCatalogue(ChapterCatalogue(std::vector<int>(10, 10), Thresholds(10, 20)));
    struct Case { int passedUpTo, starsEach, current; bool shown, interactable; };
    // Eighty levels with one star give 80 of the 160 needed, so the button shows but is disabled;
    // with two stars the sum is exactly 160, which is enough. Levels 81 and 91 lie in chapters 9
    // and 10, where the button is hidden. Records carry over from one case to the next, so the
    // cases are ordered with progress that does not shrink.
    for (const Case& c : {Case{80, 1, 71, true, false}, Case{80, 2, 71, true, true}, Case{80, 2, 81, false, false},
                          Case{90, 2, 91, false, false}}) {
        for (int level = 1; level <= c.passedUpTo; ++level) {
            GameRecord::SetStarsInLevel(level, c.starsEach);
            GameRecord::Win(level);
        }
        GameRecord::SetCurrentLevel(c.current);
        Show("LevelList");
        engine::Button* next = Only<LevelListController>()->nextChapterButton.get();
        EXPECT_EQ(next->gameObject().activeSelf(), c.shown) << c.current << " after " << c.passedUpTo;
        if (c.shown) {
            EXPECT_EQ(next->interactable, c.interactable) << c.passedUpTo;
        }
    }
    Show("LevelList");
    // Invoking the event skips the hidden state of the button, so the handler itself has to cope
    // with there being no next chapter.
    Only<LevelListController>()->nextChapterButton->onClick.Invoke();
    EXPECT_FALSE(manager->IsSceneLoading()) << "chapter 10 has no next chapter";
}

TEST_F(ListsTest, HardWithNothingPassedListsOrdersFrom111AtTheTop) {
    platform->switches["difficulty"] = true;
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    GameRecord::SetCurrentDifficulity(DifficulityType::Hard);
    Show("LevelList");
    LevelListController* list = Only<LevelListController>();
    // Hard covers 111 to 170, which is 170 - 111 + 1 = 60 cells. With nothing passed in that range
    // the grid has no later row to open on and stays at 0.
    EXPECT_EQ(list->numberOfCells, 60);
    EXPECT_EQ(list->levelInfos.front().Level, 111);
    EXPECT_EQ(list->levelInfos.back().Level, 170);
    EXPECT_FALSE(list->nextChapterButton->gameObject().activeSelf());
    EXPECT_EQ(Grid()->container->anchoredPosition.y, 0.0f);
    std::vector<LevelElement*> cells = ShownCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->levelText->text, "111");
    EXPECT_EQ(cells[0]->elementData->Level, 111);
}

TEST_F(ListsTest, LockedCellsShowEmptyStarsAndStartNothing) {
    platform->switches["difficulty"] = true;
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // One win opens level 2 as the next to play. Cell 1 can therefore be started, while cell 5,
    // which is level 6, is still locked.
    GameRecord::Win(1);
    GameRecord::SetStarsInLevel(1, 2);
    GameRecord::SetCurrentDifficulity(DifficulityType::Easy);
    Show("LevelList");
    std::vector<LevelElement*> cells = ShownCells();
    ASSERT_GE(cells.size(), 6u);
    const std::string full = "Image/Level/star_full", empty = "Image/Level/star_empty";
    EXPECT_EQ(StarSprites(*cells[0]), (std::vector<std::string>{full, full, empty}));
    EXPECT_FALSE(cells[0]->lockedImage->activeSelf());
    EXPECT_EQ(StarSprites(*cells[5]), (std::vector<std::string>{empty, empty, empty}));
    EXPECT_TRUE(cells[5]->lockedImage->activeSelf());

    cells[5]->OnButtonClicked();
    EXPECT_FALSE(manager->IsSceneLoading());
    cells[1]->OnButtonClicked();
    EXPECT_EQ(manager->currentSceneName, "Level2");
    EXPECT_EQ(GameRecord::CurrentLevel(), 2);
}

TEST_F(ListsTest, TheReplayGalleryButtonNeedsThreeStarsAndMoreThanFourPassedOrders) {
    UseCatalogue(ChapterCatalogue({10}, {0}));
    // Four passed levels are one too few, even though level 1 already has its three stars. The
    // fifth win opens the gallery for level 1, and level 2 still lacks a star.
    for (int level = 1; level <= 4; ++level) GameRecord::Win(level);
    GameRecord::SetStarsInLevel(1, 3);
    GameRecord::SetStarsInLevel(2, 2);
    Show("LevelList");
    EXPECT_FALSE(ShownCells()[0]->gameCenter->gameObject().activeSelf());
    GameRecord::Win(5);
    Show("LevelList");
    std::vector<LevelElement*> cells = ShownCells();
    EXPECT_TRUE(cells[0]->gameCenter->gameObject().activeSelf());
    EXPECT_FALSE(cells[1]->gameCenter->gameObject().activeSelf()) << "two stars";
    cells[0]->gameCenter->onClick.Invoke();
    EXPECT_EQ(menu->galleries, (std::vector<int>{1}));
}

TEST_F(ListsTest, AThumbnailForTheLevelACellShowedBeforeIsIgnored) {
    UseCatalogue(ChapterCatalogue({30}, {0}));
    Show("LevelList");
    // Waiting here keeps answers to the first requests from arriving in the middle of the checks
    // below.
    world->RunFrames(40);  // the shipped-thumbnail requests are all answered
    LevelElement& cell = *ShownCells()[6];
    ASSERT_EQ(cell.currentLevelId, 7);
    // Gives the cell for level 7 the data of level 19 at index 18, as scrolling does when it
    // reuses a cell. A picture for level 7 that comes in afterwards would otherwise appear on the
    // wrong level.
    cell.SetElementData(std::make_shared<LevelCellInfo>(GameRecord::GetLevelInfosBetween(19, 19)[0]), 18);
    ASSERT_EQ(cell.currentLevelId, 19);
    auto late = engine::Texture2D::Create(4, 4);
    screenshots->AddScreenshot(7, late);
    EXPECT_FALSE(cell.screenshotImage->gameObject().activeSelf());
    screenshots->AddScreenshot(19, late);
    EXPECT_TRUE(cell.screenshotImage->gameObject().activeSelf());
    EXPECT_EQ(cell.screenshotImage->textureObject(), late);
}

TEST_F(ListsTest, TheGridOpensOnTheRowOfTheLevelToPlayNext) {
    platform->switches["difficulty"] = true;
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // Seven wins make level 8, at index 7, the next to play. In three columns that is row 7 / 3 =
    // 2, so the content is moved up by two pitches. Easy's 50 levels need 17 rows.
    for (int level = 1; level <= 7; ++level) GameRecord::Win(level);
    GameRecord::SetCurrentDifficulity(DifficulityType::Easy);
    Show("LevelList");
    ScrollGridView* grid = Grid();
    float pitch = grid->cellSize.y + grid->spacing.y;
    EXPECT_EQ(grid->numberOfRows, 17);
    EXPECT_EQ(grid->container->anchoredPosition.y, 2 * pitch) << "index 7 of three columns is row 2";
}

TEST_F(ListsTest, CellsSitLeftToRightInRowsThatGrowDownward) {
    UseCatalogue(ChapterCatalogue({10}, {0}));
    Show("LevelList");
    ScrollGridView* grid = Grid();
    EXPECT_EQ(grid->numberOfRows, 4);
    std::vector<LevelElement*> cells = ShownCells();
    // An ASSERT, because the loop below indexes ten cells and would read past the end of a shorter
    // list.
    ASSERT_EQ(cells.size(), 10u) << "short data shows its cells and hides the other elements";
    float pitchX = grid->cellSize.x + grid->spacing.x, pitchY = grid->cellSize.y + grid->spacing.y;
    engine::Vec2 first = cells[0]->myRectTransform->anchoredPosition;
    for (int k = 0; k < 10; ++k) {
        engine::Vec2 at = cells[static_cast<size_t>(k)]->myRectTransform->anchoredPosition;
        // Column is k % 3 and row is k / 3: k = 4 lies one pitch to the right of the first cell
        // and one below it. Rows go down, so y decreases.
        EXPECT_FLOAT_EQ(at.x, first.x + pitchX * static_cast<float>(k % 3)) << k;
        EXPECT_FLOAT_EQ(at.y, first.y - pitchY * static_cast<float>(k / 3)) << k;
        EXPECT_EQ(cells[static_cast<size_t>(k)]->elementData->Level, k + 1);
    }
    // Positions refer to a cell's centre, so the first one lies below the top by the padding plus
    // half a cell.
    EXPECT_FLOAT_EQ(first.y, -static_cast<float>(grid->padding.top) - grid->cellSize.y / 2);
}

TEST_F(ListsTest, ScrollingAllLevelsRebindsAFixedSetOfCells) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    Show("LevelList");
    ScrollGridView* grid = Grid();
    grid->SetDataSource(GameRecord::GetAllLevelInfos(), 170, 0);
    // The grid keeps the rows that fit, rounded up, plus two more, with three cells in each. A
    // view 4.5 cells high would need 5 + 2 = 7 rows, or 21 cells, however many levels there are.
    const size_t window = static_cast<size_t>(3 * (std::ceil(grid->GetComponent<engine::RectTransform>()->size().y / grid->cellSize.y) + 2));
    EXPECT_EQ(grid->elements().size(), window);
    const size_t alive = world->FindObjectsOfType<LevelElement>(true).size();
    EXPECT_LE(alive, window + 4 + 1) << "the window, at most one pool step of spares, and the template";
    float pitch = grid->cellSize.y + grid->spacing.y;
    // 170 levels in three columns take 57 rows, the last of them starting at level 169.
    for (int row = 0; row < 57; ++row) {
        // Stops one unit past the top edge of the row, which avoids resting exactly on the border
        // between two rows. Row 10, for example, must then show level 31.
        ScrollTo(pitch * static_cast<float>(row) + grid->padding.top + 1.0f);
        bool topRowBound = false;
        for (LevelElement* cell : ShownCells()) topRowBound |= cell->elementData->Level == 3 * row + 1;
        ASSERT_TRUE(topRowBound) << "row " << row << " is at the top of the view";
    }
    // An equal count after the whole run shows that cells were given new data, not created along
    // the way.
    EXPECT_EQ(world->FindObjectsOfType<LevelElement>(true).size(), alive);
}

TEST_F(ListsTest, LeavingTheListLeavesNoCellListeningForThumbnails) {
    UseCatalogue(ChapterCatalogue({60}, {0}));
    // Covers both ways out of the scene, since clean-up tied to the scene manager alone would
    // leave cells listening after a direct load.
    for (bool throughTheSceneManager : {true, false}) {
        Show("LevelList");
        ASSERT_GT(screenshots->LoadEvent.listenerCount(), 0);
        if (throughTheSceneManager) {
            manager->LoadScene("Home", TransitionType::None);
            RunUntilIdle();
        } else {
            Show("Home");
        }
        // The count is read after two frames, which gives the old scene's objects time to be
        // destroyed.
        world->RunFrames(2);
        EXPECT_EQ(screenshots->LoadEvent.listenerCount(), 0) << (throughTheSceneManager ? "scene manager" : "direct load");
        // Fires the event once more after leaving: a cell that was still subscribed would be
        // called here after its scene has gone.
        screenshots->AddScreenshot(1, engine::Texture2D::Create(4, 4));
    }
}

TEST_F(ListsTest, ScrollEventsAfterDisposeChangeNothing) {
    UseCatalogue(ChapterCatalogue({60}, {0}));
    Show("LevelList");
    ScrollGridView* grid = Grid();
    grid->Dispose();
    EXPECT_TRUE(grid->isDisposed());
    // Goes far enough that a working grid would give the first cell a later level. After Dispose
    // the notification has to be ignored, so that cell still holds level 1.
    ScrollTo(2000.0f);
    EXPECT_EQ(ShownCells()[0]->elementData->Level, 1);
}

}  // namespace
}  // namespace tamblin
