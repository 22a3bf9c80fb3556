/*
 * Plays whole attempts through LevelPlayFixture and checks what the game does around them. Play
 * enters a level, dispatched events stand in for presses and drawing, and RunUntilIdle lets a
 * scene change finish. The outcome is read from the controller, the stored preferences, the open
 * dialogs and the calls recorded by device. Much of this state outlasts a scene, so tests with
 * several cases reset what they count before each one.
 */
#include "levelplay/LevelPlayFixture.h"

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CPlayerPrefs.h"
#include "game/dialogs/DiffcultGuideDialog.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ShopManager.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/shell/ImageUtil.h"
#include "game/core/PrefKeys.h"
#include "game/levels/GameRecord.h"

namespace tamblin {
namespace {

using AttemptTest = LevelPlayFixture;

constexpr int kOrdinaryLevel = 2;

// Raises the event directly instead of tapping the HUD. It is not the fixture's Restart(), which
// the rating test uses to show what survives for the installation.
void RestartButton() { Reg::EventDispatcher.DispatchEvent(AppEventType::Restart); }

TEST_F(AttemptTest, TheLevelIsFittedToTheWindowAndTheBandsKeepLinesOffTheButtons) {
    engine::Screen::SetSize(600, 800);
    Play(kOrdinaryLevel);
    // A width of 10.8 units is kept in view, so half the height is 5.4 * 800 / 600 = 7.2. The
    // lower danger zone then lies 0.6 units below the visible edge, at -7.8.
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 7.2f);
    EXPECT_FLOAT_EQ(world->Find("Danger/Bottom")->transform().position().y, -7.8f);
    const PhysicsLinePainter* painter = PhysicsLinePainter::Instance();
    EXPECT_GT(painter->NavBarHeight, 0.0f);
    EXPECT_GT(painter->BottomHeight, 0.0f);
    // The painter's bands are in pixels; together they must leave over 60 percent of the height,
    // 480 of 800, for drawing.
    EXPECT_LT(painter->NavBarHeight + painter->BottomHeight, 800.0f * 0.4f);
}

TEST_F(AttemptTest, TheBallWearsTheSkinInUse) {
    // Looks the ball up anew at each call, because Play brings in a new scene.
    auto skin = [] { return Ball::Instance()->GetComponent<engine::SpriteRenderer>()->sprite; };
    Play(kOrdinaryLevel);
    EXPECT_EQ(skin(), "Image/Shop/ball_1");

    // The coins are written straight into the preferences, so the manager is reset afterwards,
    // before BuyBall needs the balance.
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, 2000);
    CurrencyManager::ResetForTests();
    ASSERT_TRUE(ShopManager::BuyBall(7));
    Play(kOrdinaryLevel);
    const auto* sprite = Ball::Instance()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, "Image/Shop/ball_7");
    EXPECT_EQ(sprite->outlineWidth, 0.0f) << "the picture has its own rim";
    EXPECT_TRUE(sprite->drawnSize() == engine::Vec2(0.6f, 0.6f)) << "the skin keeps the size of the body";
}

// Play starts attempt 1 and each pass of the loop ends with a restart, so the nudge is absent in
// attempts 1 to 3 and present in 4 and 5.
TEST_F(AttemptTest, TheFourthConsecutiveAttemptStartsWithTheHintNudge) {
    Play(kOrdinaryLevel);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(controller->isHintAnim, attempt >= 4);
        EXPECT_EQ(controller->levelUI->videoBtnAnim.IsActive(), attempt >= 4);
        RestartButton();
        RunUntilIdle();
        // The reload replaces the scene and its controller, so the old pointer must not be used
        // after a restart.
        controller = world->FindObjectOfType<GameController>();
        ASSERT_NE(controller, nullptr);
    }
    Play(1);
    EXPECT_FALSE(controller->isHintAnim) << "another level starts the count again";
}

TEST_F(AttemptTest, RunningOutOfInkIsReportedOnceAndTheGuideShownOncePerInstallation) {
    auto noInk = [&] {
        Reg::EventDispatcher.DispatchEvent(AppEventType::DrawWhenNoInk);
        // The pause of two frames makes the next call a new press. An event in every frame, as in
        // the loop further down, counts as one held finger.
        Frames(2);
    };
    const LevelPlatform::Event out{"ink", "out2", std::to_string(kOrdinaryLevel)};
    auto outReports = [&] {
        int n = 0;
        for (const auto& e : device->events) n += e.category == out.category && e.action == out.action && e.label == out.label;
        return n;
    };
    Play(kOrdinaryLevel);
    // The very first time brings the report and the guide but no toast; later presses in this
    // attempt bring only the toast.
    noInk();
    EXPECT_EQ(outReports(), 1);
    EXPECT_TRUE(controller->levelUI->IsInkGuideShowing());
    EXPECT_TRUE(device->toasts.empty());
    controller->levelUI->ShowOrHideInkGuide(false);

    noInk();
    noInk();
    EXPECT_EQ(outReports(), 1);
    EXPECT_EQ(device->toasts, (std::vector<std::string>(2, "Ink is used up, please retry!")));
    EXPECT_FALSE(controller->levelUI->IsInkGuideShowing());

    // A finger held on an empty bar is told once, not every frame.
    for (int frame = 0; frame < 10; ++frame) {
        Reg::EventDispatcher.DispatchEvent(AppEventType::DrawWhenNoInk);
        Frames(1);
    }
    // Two toasts from the separate presses and one for the whole ten-frame hold.
    EXPECT_EQ(device->toasts.size(), 3u);

    Play(kOrdinaryLevel);
    noInk();
    EXPECT_EQ(outReports(), 2) << "each attempt reports its first time";
    EXPECT_FALSE(controller->levelUI->IsInkGuideShowing()) << "the guide shows once per installation";
}

TEST_F(AttemptTest, TheRatingPromptLevelsAskOncePerInstallationAndHoldDrawingMeanwhile) {
    for (int level : {16, 51}) {
        SCOPED_TRACE(level);
        // Levels 16 and 51 borrow the content of level 2; only their numbers matter for the
        // prompt.
        CopyLevel(kOrdinaryLevel, level);
        device->ratingWins = device->ratingShows = 0;
        Play(level);
        EXPECT_EQ(device->ratingWins, 1);
        EXPECT_FALSE(controller->isInteractable);
        // The prompt appears and drawing is released together, after more than 17 and at most 19
        // frames.
        Frames(17);
        EXPECT_FALSE(controller->isInteractable);
        EXPECT_EQ(device->ratingShows, 0);
        Frames(2);
        EXPECT_TRUE(controller->isInteractable);
        EXPECT_EQ(device->ratingShows, 1);

        Restart();
        Play(level);
        EXPECT_TRUE(controller->isInteractable) << "asked once per installation";
        EXPECT_EQ(device->ratingWins, 1);
    }
    // One prompt per level: having asked at 16 does not stop the one at 51, while the replays add
    // none.
    EXPECT_EQ(device->Tracked("gamepage", "rateshow"), 2);
}

TEST_F(AttemptTest, ARestartAfterTheOutcomeIsCountedButDoesNotReload) {
    for (bool afterOutcome : {false, true}) {
        SCOPED_TRACE(afterOutcome ? "after the outcome" : "while playing");
        CPlayerPrefs::DeleteKey(PrefKeys::ALL_RETRY_COUNT_20);
        device->failureTimesCalls = 0;
        device->tracked.clear();
        Play(kOrdinaryLevel);
        if (afterOutcome) Finish(false);
        RestartButton();
        // Only a restart in mid-play loads the scene again. The counters below rise by one either
        // way.
        EXPECT_EQ(manager->IsSceneLoading(), !afterOutcome);
        EXPECT_EQ(device->failureTimesCalls, 1);
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ALL_RETRY_COUNT_20, 0), 1);
        EXPECT_EQ(device->Tracked("gamepage", "restart"), 1);
        // A load or an outcome dialog left over from this case would disturb the next one.
        RunUntilIdle();
        DialogManager::Instance().TryToCloseDialog();
    }
}

// Each press undoes one thing only, so with both guides up it takes three presses to reach the
// pause dialog. A fourth goes to that dialog and is not counted for the level.
TEST_F(AttemptTest, TheBackKeyHidesTheHintGuideThenTheInkGuideThenPauses) {
    Play(kOrdinaryLevel);
    LevelUI& ui = *controller->levelUI;
    ui.ShowOrHideHintGuide(true);
    ui.ShowOrHideInkGuide(true);
    Back();
    EXPECT_FALSE(ui.IsHintGuideShowing());
    EXPECT_TRUE(ui.IsInkGuideShowing());
    Back();
    EXPECT_FALSE(ui.IsInkGuideShowing());
    EXPECT_TRUE(OpenDialogs().empty());
    Back();
    EXPECT_EQ(OpenDialogs(), std::vector{DialogType::GamePauseDialog});
    EXPECT_EQ(device->Tracked("Level2", "backkey"), 3);
    Back();
    EXPECT_EQ(device->Tracked("Level2", "backkey"), 3) << "the open dialog took the key";
    EXPECT_EQ(ActiveScene(), "Level2");
}

// 12.34 units cost 123.4 ink, logged as the whole number 123. A lost attempt and an abandoned one
// are logged alike, while a win leaves the log empty.
TEST_F(AttemptTest, LeavingALevelNotWonLogsItsInkForTheNextWin) {
    enum class End { Lost, Unfinished, Won };
    for (End end : {End::Lost, End::Unfinished, End::Won}) {
        SCOPED_TRACE(static_cast<int>(end));
        LevelInkData::Instance().Clear();
        Play(kOrdinaryLevel);
        Draw(12.34f);
        if (end != End::Unfinished) Finish(end == End::Won);
        // The log is read only after the level has been left, since an unfinished attempt is known
        // as such only then.
        SceneNavigator::GotoLevelList(0, TransitionType::None);
        RunUntilIdle();
        const LevelInkData& log = LevelInkData::Instance();
        EXPECT_EQ(log.currentConsumedInk, end == End::Won ? 0 : 123);
        EXPECT_EQ(log.retryCount, end == End::Won ? 0 : 1);
    }

    // The loop ended with a win, so the log is empty here and the 123 reported below can come only
    // from the one attempt abandoned next.
    device->realTime.clear();
    Play(kOrdinaryLevel);
    Draw(12.34f);
    SceneNavigator::GotoLevelList(0, TransitionType::None);
    RunUntilIdle();
    Play(kOrdinaryLevel);
    Draw(LengthForStars(3));
    Finish(true);
    const std::string ink = std::to_string(UserStrategy::CalculateInkVolume(LengthForStars(3)));
    EXPECT_EQ(device->realTime.back(), std::make_pair(std::string("level_finish"), ink + "@123@2@3"))
        << "the win tells the ink of the attempt left before it";
    EXPECT_EQ(LevelInkData::Instance().currentLevel, 0);
}

// The hint video is loaded when hints are paid by video, or when coins are the way but 150 do not
// cover the price. Level 8 adds the Double video and level 10 GameContinue as well. The last case
// would want all three, but they are ready, so nothing is loaded.
TEST_F(AttemptTest, AStartingLevelPreloadsTheVideosItMayOffer) {
    struct Case {
        int hintType;
        int balance;
        int level;
        bool allReady;
        std::vector<int> loads;
    };
    const Case cases[] = {
        {2, 300, 2, false, {}},
        {2, 150, 2, false, {AdViewIDConstants::Hint}},
        {1, 300, 2, false, {AdViewIDConstants::Hint}},
        {2, 300, 8, false, {AdViewIDConstants::Double}},
        {2, 300, 10, false, {AdViewIDConstants::GameContinue, AdViewIDConstants::Double}},
        {1, 100, 10, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.hintType << ", " << c.balance << " coins, level " << c.level);
        device->configText = R"({"hint": {"type": )" + std::to_string(c.hintType) + "}}";
        SetBalance(c.balance);
        device->readyVideos.clear();
        if (c.allReady) device->readyVideos = {AdViewIDConstants::Hint, AdViewIDConstants::GameContinue, AdViewIDConstants::Double};
        if (c.level != kOrdinaryLevel) CopyLevel(kOrdinaryLevel, c.level);
        // Cleared right before Play, so that only the loads of this start are compared.
        device->loads.clear();
        Play(c.level);
        EXPECT_EQ(device->loads, c.loads);
    }
}

TEST_F(AttemptTest, ALaunchFromANotificationOpensTheSolutionSheetOnce) {
    struct Case {
        const char* launchedFrom;
        int sheetLevel;  // 0 for none
    };
    const int recommended = 5;
    for (Case c : {Case{"hint", 3}, Case{"threestar", recommended}, Case{"playagain", 0}}) {
        SCOPED_TRACE(c.launchedFrom);
        // These flags are static and would carry the previous case's launch into this one.
        Reg::isFromHintNotify = Reg::isFromGamePlayNotify = Reg::isFromPlayAgainNotify = false;
        device->launchedFrom = c.launchedFrom;
        device->recommendLevel = recommended;
        device->sheets.clear();
        CopyLevel(kOrdinaryLevel, 3);
        Play(3);
        // The second start has to add no sheet: a launch is answered once.
        Play(3);
        ASSERT_EQ(device->sheets.size(), c.sheetLevel ? 1u : 0u);
        if (!c.sheetLevel) {
            EXPECT_TRUE(Reg::isFromPlayAgainNotify);
            continue;
        }
        const LevelPlatform::Sheet& sheet = device->sheets[0];
        EXPECT_TRUE(sheet.localVideo);
        // A "hint" launch opens the sheet for the level being played, 3, and "threestar" for the
        // recommended level, 5, whichever level is on screen.
        EXPECT_EQ(sheet.level, c.sheetLevel);
        EXPECT_FALSE(sheet.isWin);
        EXPECT_EQ(sheet.image, ImageUtil::GetScreenshotFilePath(false, GameRecord::GetRealLevelId(c.sheetLevel)));
        EXPECT_EQ(sheet.video, ImageUtil::GetVideoFilePath());
        EXPECT_EQ(sheet.ink, "0");
    }
}

TEST_F(AttemptTest, LevelTwentyOneInDifficultyModePointsAtTheDifficultyLists) {
    device->switches["difficulty"] = true;
    const int level = 21;
    // The level is stored under its real id, which may differ from the number shown, so the copy
    // has to go there for Play(21) to find it.
    CopyLevel(kOrdinaryLevel, GameRecord::GetRealLevelId(level));
    Play(level);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::DiffcultGuideDialog});
    EXPECT_TRUE(device->HasEvent("tem2", "0", "0"));
    auto* guide = dynamic_cast<DiffcultGuideDialog*>(DialogManager::Instance().Dialogs().back());
    ASSERT_NE(guide, nullptr);
    // Answers the dialog as if the player had accepted, which sets the list guide flag and heads
    // for the scene spelled "Difficulity".
    guide->dialogContext->Callback(true);
    EXPECT_TRUE(Reg::IsShowDiffcultListGuide);
    EXPECT_EQ(manager->currentSceneName.value_or(""), "Difficulity");
}

}  // namespace
}  // namespace tamblin
