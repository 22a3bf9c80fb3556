/*
 * Plays challenge rounds through the fixture and checks how they start, end and follow one
 * another. A test starts a round with PlayRound, then ends it with Finish, a bus event, the back
 * key or the ball's OnWin, and reads the outcome from the open dialogs, the events the device
 * received and the static state in ChallengeRecord and Reg. That state outlives a single round, so
 * tests that play several rounds close the dialogs in between, and tests that count reports clear
 * the device's events just before the step they measure.
 */
#include <string>
#include <vector>

#include "challenge/ChallengeFixture.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/dialogs/PromptDialogContext.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ShopManager.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/Line.h"
#include "game/levels/ChallengeHUD.h"

namespace tamblin {
namespace {

using ChallengeRound = ChallengeFixture;

// The chapter repeats every ten rounds, as (round - 1) % 10 + 1: round 10 gives 10, round 11 gives
// 1 and round 20 gives 10. The catalogue fills only chapters 1 and 10 because the cases reach no
// others.
TEST_F(ChallengeRound, RoundsCycleThroughTheTenChaptersAndDrawFromTheirLevels) {
    WriteCatalogue({{1, {1, 2}}, {10, {10}}});
    struct Case {
        int round;
        int chapter;
    };
    for (const Case c : {Case{1, 1}, Case{10, 10}, Case{11, 1}, Case{20, 10}, Case{21, 1}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        EXPECT_EQ(SceneNavigator::ChallengeChapterOfRound(c.round), c.chapter);
        PlayRound(c.round);
        const std::vector<int>& levels = ChallengeRecord::GetChapterInfo(c.chapter)->Levels;
        // Chapter 1 has two levels to draw from, so the test asks for membership in the chapter's
        // list and not for a fixed id. The scene name must then agree with whichever level was
        // drawn.
        EXPECT_NE(std::find(levels.begin(), levels.end(), ChallengeRecord::CurrentLevelId()), levels.end());
        EXPECT_EQ(ActiveScene(), "Challenge" + std::to_string(ChallengeRecord::CurrentLevelId()));
        EXPECT_EQ(round->hud->roundText->text, "ROUND " + std::to_string(c.round));
    }
}

TEST_F(ChallengeRound, ARoundStartsWithUnlimitedInkTheVideosAskedForAndThePlayedFlag) {
    ReadyVideos(false);
    PlayRound(1);
    ASSERT_NE(PhysicsLinePainter::Instance(), nullptr);
    EXPECT_EQ(PhysicsLinePainter::Instance()->maxInkVolume, PhysicsLinePainter::kUnlimitedInk);
    EXPECT_GT(PhysicsLinePainter::Instance()->NavBarHeight, 0.0f) << "no strokes under the round's bar";
    EXPECT_TRUE(Ball::Instance()->IsChallangeMode);
    // Both placements must have been requested by the time the round has started, since a continue
    // offer depends on its video being ready when the ball is lost.
    for (int id : {AdViewIDConstants::ChallengeContinue, AdViewIDConstants::ChallengeResult}) {
        EXPECT_NE(std::find(device->loads.begin(), device->loads.end(), id), device->loads.end()) << id;
    }
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::CHALLENGE_PLAYED, false));
}

TEST_F(ChallengeRound, TheBallWearsTheSkinInUse) {
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, 2000);
    CurrencyManager::ResetForTests();
    // Buying is enough to put the ball in use, as no separate selection follows. The purchase
    // comes before PlayRound, so the round starts with ball 7 and shows the sprite ending in that
    // id.
    ASSERT_TRUE(ShopManager::BuyBall(7));
    PlayRound(1);
    EXPECT_EQ(Ball::Instance()->GetComponent<engine::SpriteRenderer>()->sprite, "Image/Shop/ball_7");
}

TEST_F(ChallengeRound, ALossOffersAContinueOnlyFromRoundTwoWithAVideoReadyAndAtMostThreeTimes) {
    struct Case {
        const char* name;
        int round;
        int continuesUsed;
        bool videoReady;
        DialogType page;
    };
    const Case cases[] = {
        {"round 1, whatever the ads", 1, 0, true, DialogType::ChallengeResultDialog},
        {"round 2 with the video ready", 2, 0, true, DialogType::ChallengeContinueDialog},
        {"round 2 without the video", 2, 0, false, DialogType::ChallengeResultDialog},
        {"the third continue", 6, 2, true, DialogType::ChallengeContinueDialog},
        {"after three continues", 6, 3, true, DialogType::ChallengeResultDialog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyVideos(c.videoReady);
        PlayRound(c.round);
        // Set after PlayRound, so that nothing done while the round starts can change the count
        // this case wants to begin with.
        Reg::challengeContinueNum = c.continuesUsed;
        device->events.clear();
        Finish(false);
        ASSERT_EQ(OpenDialogs(), std::vector{c.page});
        EXPECT_EQ(Reported("level_fail", std::to_string(c.round)), 1);
        if (c.page == DialogType::ChallengeContinueDialog) {
            EXPECT_EQ(ContinueOffer()->dialogContext->Round, c.round);
            // Showing the offer already uses up a continue, whether or not the player takes it.
            // With 2 used, the offer raises the count to 3, and the next loss goes to the result
            // page as in the last case.
            EXPECT_EQ(Reg::challengeContinueNum, c.continuesUsed + 1);
        } else {
            EXPECT_EQ(ResultPage()->dialogContext->Level, c.round);
        }
        // The page has to be gone before the next case, because OpenDialogs is compared with a
        // list of exactly one page.
        CloseDialogs();
        Frames(1);
    }
}

// Three continues take 600 of the 1000 coins and leave 400. Each one brings back the same level in
// the same round, and the count of offers keeps growing across those reloads, which is why the
// fourth loss finds no continue left.
TEST_F(ChallengeRound, ThreeContinuesBoughtThenTheFourthLossEndsTheRun) {
    SetBalance(1000);
    PlayRound(3);
    const int level = ChallengeRecord::CurrentLevelId();
    for (int bought = 1; bought <= 3; ++bought) {
        SCOPED_TRACE("continue " + std::to_string(bought));
        Finish(false);
        ASSERT_NE(ContinueOffer(), nullptr);
        Seconds(2.2f);  // the coin option has come in
        Click(ContinueOffer()->coinBtn);
        Settle();
        EXPECT_EQ(ChallengeRecord::CurrentLevelId(), level) << "the same level again";
        EXPECT_EQ(round->currentRound, 3) << "in the same round";
    }
    EXPECT_EQ(CurrencyManager::CoinCount(), 400);
    Finish(false);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
}

TEST_F(ChallengeRound, RestartIsALossReportedAsRefreshAndOnlyOnce) {
    PlayRound(5);
    device->events.clear();
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
    // The second event arrives when the round is already lost. It must not stack another dialog,
    // report a second refresh or raise the continue count to 2.
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeContinueDialog});
    EXPECT_EQ(Reported("refresh", ""), 1);
    EXPECT_EQ(Reported("level_fail"), 0);
    EXPECT_EQ(Reg::challengeContinueNum, 1);
}

// Leaving a later round skips the continue offer and goes straight to the result page. Round 1 has
// no earlier win to pay for, so it returns to Home without a dialog.
TEST_F(ChallengeRound, TheBackKeyLeavesRoundOneForHomeAndEndsALaterRoundOnItsResultPage) {
    PlayRound(3);
    Back();
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
    EXPECT_EQ(ResultPage()->dialogContext->Level, 3);
    CloseDialogs();

    PlayRound(1);
    device->events.clear();
    Click(round->hud->backButton);
    RunUntilIdle();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(Reported("back", ""), 1);
}

TEST_F(ChallengeRound, AWonRoundGoesOnToTheNextAfterItsPauseAndNamesTheRoundWonWithTheLevel) {
    CopyChallenge(4, 17);
    // Level 17 is the only one in chapter 4, which makes the draw for round 4 certain. Chapter 5
    // has no entry, and round 5 then plays level 5.
    WriteCatalogue({{4, {17}}});
    PlayRound(4);
    ASSERT_EQ(ActiveScene(), "Challenge17");
    Ball::Instance()->OnWin();
    EXPECT_TRUE(round->hud->system->isPlaying() && round->hud->system1->isPlaying()) << "the win's bursts";
    // The record moves on at the moment of the win, while the scene still shows the old round. The
    // level_win report therefore carries 5, but the device name C004_017 keeps round 4 and level
    // 17, each padded to three digits.
    EXPECT_EQ(ChallengeRecord::CurrentRound(), 5);
    ASSERT_FALSE(device->realTime.empty());
    EXPECT_EQ(device->realTime.back(), std::make_pair(std::string("level_finish"), std::string("0@0@1")));
    EXPECT_EQ(challengeDevice->realTimeNames.back(), "C004_017");
    EXPECT_EQ(Reported("level_win", "5"), 1);
    Seconds(2.8f);
    EXPECT_EQ(ActiveScene(), "Challenge17") << "the pause lasts 2.85 s";
    // The two waits bracket the pause: 2.8 s is just short of 2.85 s and 2.9 s is just past it.
    Seconds(0.1f);
    Settle();
    EXPECT_EQ(ActiveScene(), "Challenge5");
    EXPECT_EQ(round->hud->roundText->text, "ROUND 5");
}

TEST_F(ChallengeRound, AnOpenDialogFreezesTheRoundAndTheLastOneClosingResumesIt) {
    WriteCatalogue({});  // round 2 plays challenge level 2, whose middle is open for a stroke
    PlayRound(2);
    auto prompt = std::make_shared<PromptDialogContext>();
    ASSERT_TRUE(DialogManager::Instance().ShowDialog(DialogType::PromptDialog, prompt, DialogShowOption::STACK));
    EXPECT_EQ(world->clock().timeScale(), 0.0);
    EXPECT_TRUE(round->hasDialogPoped);
    const int lines = static_cast<int>(world->FindObjectsOfType<Line>().size());
    DrawStroke({-1.0f, -3.0f}, {1.0f, -3.0f});
    EXPECT_EQ(static_cast<int>(world->FindObjectsOfType<Line>().size()), lines) << "no drawing under a dialog";
    CloseDialogs();
    Frames(30);
    EXPECT_EQ(world->clock().timeScale(), 1.0);
    EXPECT_FALSE(round->hasDialogPoped);
    // The same stroke as under the dialog now adds a line, which shows that the earlier one failed
    // because of the dialog and not because of where it was drawn.
    DrawStroke({-1.0f, -3.0f}, {1.0f, -3.0f});
    EXPECT_GT(static_cast<int>(world->FindObjectsOfType<Line>().size()), lines);
}

}  // namespace
}  // namespace tamblin
