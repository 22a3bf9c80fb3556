/*
 * Plays levels to a win or a failure and checks which page follows, after how much game time, and
 * what reaches the record and the platform. A test opens a level with Play, may report a drawn
 * length with Draw, ends the run through Finish or a replayed solution, then steps frames until
 * the page is due. The pages a level ends on are probes, so checks read the context the controller
 * filled in rather than widgets. Stars and the retry count live in the shared record and carry
 * over between the cases of one test.
 */
#include "levelplay/LevelPlayFixture.h"

#include <string>
#include <vector>

#include "game/economy/AdViewIDConstants.h"
#include "game/economy/GameContinueDialogContext.h"
#include "game/economy/LevelResultDialogContext.h"
#include "game/levels/GameRecord.h"
#include "game/levels/Solution.h"
#include "game/levels/SolutionPlayer.h"

namespace tamblin {
namespace {

using OutcomeTest = LevelPlayFixture;

constexpr int kOrdinaryLevel = 2;
// The more-solutions page is offered from level order 10 on.
constexpr int kContinueLevel = 12;

TEST_F(OutcomeTest, AThreeStarWinShowsTheResultPageOneSecondLaterWithItsRun) {
    std::string error;
    std::optional<Solution> solution = Solution::Load(assets / "Solutions" / "Level1.json", error);
    ASSERT_TRUE(solution) << error;
    // Built before Play opens the level and kept alive through the run; the loop below only steps
    // frames and feeds no input itself.
    SolutionPlayer player(*world, *solution);
    Play(1);
    // The solution's length caps the wait, so a run that never ends the level fails the isWin
    // check instead of hanging.
    int frames = 0;
    while (!controller->_isFreeze && frames++ < solution->frames) Frames(1);
    ASSERT_TRUE(controller->isWin) << "the reference solution wins level 1";
    // The amount is read from the controller's own record item, so the test fixes no figure: page
    // and report must agree with it, and it must be above zero.
    const int ink = UserStrategy::CalculateInkVolume(controller->currentRecordItem->lineLength);

    // 58 frames are about 0.97 s and the four after them make 62, about 1.03 s, so the page has to
    // open close to frame 60.
    Frames(58);
    EXPECT_TRUE(OpenDialogs().empty()) << "the page waits a second of game time";
    Frames(4);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::LevelResultDialog});
    auto page = PageContext<LevelResultDialogContext>(DialogType::LevelResultDialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Level, 1);
    EXPECT_TRUE(page->IsWin);
    EXPECT_EQ(page->Star, 3);
    EXPECT_EQ(page->InkVolumeUsed, static_cast<float>(ink));
    EXPECT_GT(ink, 0);
    EXPECT_FALSE(page->IsVideoRecorded);

    const GameLevelRecordItem* best = GameRecord::LevelRecordDataFormat().GetItemByID(1);
    ASSERT_NE(best, nullptr) << "the win is the level's best result";
    EXPECT_EQ(best->stars, 3);
    EXPECT_GT(best->costTime, 0.0f);
    ASSERT_EQ(device->realTime.size(), 2u);
    EXPECT_EQ(device->realTime[1], std::make_pair(std::string("level_finish"), std::to_string(ink) + "@0@1@3"));
}

TEST_F(OutcomeTest, ABelowThreeStarWinOffersMoreSolutionsOnlyWhenItsConditionsHold) {
    struct Case {
        const char* name;
        bool videoReady;
        int retryBefore;  // wins below three stars counted before this one
        int storedStars;  // stars the level already has
        DialogType page;
        int retryAfter;
    };
    // The first row meets the conditions and each later row breaks one. An offer sets the count
    // back to 0, a missed one raises it (1 to 2, or 0 to 1), and a level that already has three
    // stars leaves it at 1.
    const Case cases[] = {
        {"all conditions hold", true, 1, 0, DialogType::GameContinueDialog, 0},
        {"no video ready", false, 1, 0, DialogType::LevelResultDialog, 2},
        {"too soon since the last offer", true, 0, 0, DialogType::LevelResultDialog, 1},
        {"the level has three stars already", true, 1, 3, DialogType::LevelResultDialog, 1},
    };
    CopyLevel(kOrdinaryLevel, kContinueLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device->readyVideos.clear();
        if (c.videoReady) device->readyVideos.insert(AdViewIDConstants::GameContinue);
        // Count and stars are set again for each case because the win of the case before changes
        // them.
        GameRecord::SetContinueRetryCount(c.retryBefore);
        GameRecord::SetStarsInLevel(kContinueLevel, c.storedStars);
        Play(kContinueLevel);
        // Must follow Play, since LengthForStars looks up the thresholds by the controller's
        // current level. With a first threshold of 100, two stars take ink 105, a length of 10.55.
        Draw(LengthForStars(2));
        ASSERT_EQ(controller->levelUI->currentStars, 2);
        Finish(true);
        Seconds(1.1f);

        ASSERT_EQ(OpenDialogs(), std::vector{c.page});
        auto page = PageContext<LevelResultDialogContext>(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Star, 2);
        EXPECT_TRUE(page->IsWin);
        if (c.page == DialogType::GameContinueDialog) {
            EXPECT_NE(std::dynamic_pointer_cast<GameContinueDialogContext>(page), nullptr);
        }
        EXPECT_EQ(GameRecord::ContinueRetryCount(), c.retryAfter);
        // The page is closed and given half a second to go, because the next case expects exactly
        // one open dialog.
        DialogManager::Instance().TryToCloseDialog();
        Frames(30);
    }
}

TEST_F(OutcomeTest, AFailureShowsTheResultPageAfterAThirdOfASecondWithNoStars) {
    CopyLevel(kOrdinaryLevel, kContinueLevel);
    device->readyVideos.insert(AdViewIDConstants::GameContinue);
    // With a video ready and a count well above the 1 that was enough for an offer in the test
    // above, neither of these keeps the more-solutions page away.
    GameRecord::SetContinueRetryCount(5);
    Play(kContinueLevel);
    // This length would rate three stars, so the zero on the page comes from the failure and not
    // from the ink.
    Draw(LengthForStars(3));
    Finish(false);

    // Nothing may be open after 16 frames (0.27 s), and the page must be there after 19 (0.32 s).
    Frames(16);
    EXPECT_TRUE(OpenDialogs().empty());
    Frames(3);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::LevelResultDialog}) << "never the more-solutions page";
    auto page = PageContext<LevelResultDialogContext>(DialogType::LevelResultDialog);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsWin);
    EXPECT_EQ(page->Star, 0);
    EXPECT_EQ(page->Level, kContinueLevel);
    EXPECT_EQ(GameRecord::LevelRecordDataFormat().GetItemByID(kContinueLevel), nullptr) << "a failure is no result";
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::FIRST_DEATH_LEVEL, 0), kContinueLevel) << "the first failure of a life";
}

TEST_F(OutcomeTest, ADialogOpenAtTheGoalHoldsTheWaitUntilItCloses) {
    Play(kOrdinaryLevel);
    Reg::EventDispatcher.DispatchEvent(AppEventType::GamePause);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::GamePauseDialog});
    EXPECT_EQ(world->clock().timeScale(), 0.0);
    Finish(true);
    // 180 frames run but no game time passes at scale 0, so the wait for the result page makes no
    // progress.
    Seconds(3.0f);
    EXPECT_EQ(OpenDialogs(), std::vector{DialogType::GamePauseDialog}) << "game time stands still";

    Back();
    Frames(30);
    EXPECT_EQ(world->clock().timeScale(), 1.0);
    EXPECT_TRUE(OpenDialogs().empty());
    // Counting from Back, 66 frames have now run, enough for the one-second wait. Had the three
    // paused seconds counted, the page would already have shown at the empty check above.
    Frames(35);
    EXPECT_EQ(OpenDialogs(), std::vector{DialogType::LevelResultDialog});
}

TEST_F(OutcomeTest, WithoutAResultPageTheLevelGoesToTheLevelListAndKeepsAWin) {
    RemovePage(DialogType::LevelResultDialog);
    // The failure goes first: a win stores the pass and its two stars, and the checks for no pass
    // and 0 stars would then not hold.
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "win" : "failure");
        Play(kOrdinaryLevel);
        Draw(LengthForStars(2));
        Finish(win);
        Seconds(1.1f);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "LevelList");
        EXPECT_EQ(GameRecord::IsPassed(kOrdinaryLevel), win);
        EXPECT_EQ(GameRecord::GetStarsInLevel(kOrdinaryLevel, 0), win ? 2 : 0);
    }
}

}  // namespace
}  // namespace tamblin
