/*
 * Tests how a challenge run ends: the continue offer with its coin price, video and countdown
 * ring, and the result page with its payout, five-fold video and ways out. A case usually plays a
 * round, finishes it, then presses buttons or dispatches the video's events and steps time until
 * the effect is due. Setting the continue count to 3 beforehand skips the offer and leads straight
 * to the result page. Coins are checked both before and after they are due, so a payment made
 * early or twice is noticed.
 */
#include <string>
#include <vector>

#include "challenge/ChallengeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tamblin {
namespace {

using ChallengeDialogs = ChallengeFixture;

// Real time a frame at a time, as the dialogs count it.
constexpr float kCountDown = ChallengeContinueDialog::CountDownTime;

TEST_F(ChallengeDialogs, TheResultPagePaysTheRoundsPassedOnceTheCoinsHaveFlown) {
    struct Case {
        int round;
        int coins;
        bool video;  // the five-fold video is offered (one is ready)
    };
    // The first passed round pays 5 coins and each later one a coin more. Losing in round 4 means
    // three rounds passed, 5 + 6 + 7 = 18; losing in round 11 means ten, 5 up to 14, which makes
    // 95.
    for (const Case c : {Case{1, 0, false}, Case{2, 5, true}, Case{3, 11, true}, Case{4, 18, true}, Case{11, 95, true}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        SetBalance(0);
        PlayRound(c.round);
        Reg::challengeContinueNum = 3;  // no continue offer
        Finish(false);
        ChallengeResultDialog* page = ResultPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->levelText->text, "ROUND " + std::to_string(c.round));
        EXPECT_EQ(page->coinCountText->text, std::to_string(c.coins));
        EXPECT_EQ(page->watchVideoBtn->gameObject().activeSelf(), c.video);
        EXPECT_EQ(page->multiplierText->text, "x5");
        EXPECT_EQ(Reg::challengeContinueNum, 0) << "the next run has its three continues";
        EXPECT_EQ(CurrencyManager::CoinCount(), 0) << "paid when the coins land";
        Seconds(2.5f);
        EXPECT_EQ(CurrencyManager::CoinCount(), c.coins);
        EXPECT_EQ(page->willAddCoins(), 0);
        CloseDialogs();
        Frames(1);
        EXPECT_EQ(CurrencyManager::CoinCount(), c.coins) << "and not again on closing";
    }
}

TEST_F(ChallengeDialogs, TheFiveFoldVideoAfterTheFirstFlightPaysFiveTimesTheRunsCoinsMore) {
    SetBalance(0);
    PlayRound(4);
    Reg::challengeContinueNum = 3;
    Finish(false);
    ChallengeResultDialog* page = ResultPage();
    Seconds(2.5f);
    ASSERT_EQ(CurrencyManager::CoinCount(), 18);
    Click(page->watchVideoBtn);
    EXPECT_EQ(challengeDevice->shows.back(), AdViewIDConstants::ChallengeResult);
    // No video plays here: the two events stand for it, the reward first and then the close.
    Reg::EventDispatcher.DispatchEvent(AppEventType::ChallengeResultRewarded);
    Reg::EventDispatcher.DispatchEvent(AppEventType::ChallengeResultClosed);
    EXPECT_FALSE(page->watchVideoBtn->gameObject().activeSelf());
    Seconds(1.5f);
    // The video adds five times 18 on top of the 18 already paid, 108 in all.
    EXPECT_EQ(CurrencyManager::CoinCount(), 18 + 90);
}

TEST_F(ChallengeDialogs, ANewRunStartedBeforeTheFlightStillPaysTheRunsCoinsExactlyOnce) {
    SetBalance(0);
    PlayRound(4);
    Reg::challengeContinueNum = 3;
    Finish(false);
    // Two frames are too few for the coins to land, so the restart has to pay them itself.
    Frames(2);
    Click(ResultPage()->restartBtn);
    EXPECT_EQ(CurrencyManager::CoinCount(), 18);
    Settle();
    // Waits past the time the flight would have ended, when a second payment would show.
    Seconds(2.0f);
    EXPECT_EQ(CurrencyManager::CoinCount(), 18);
    EXPECT_EQ(ChallengeRecord::CurrentRound(), 1);
    EXPECT_EQ(round->hud->roundText->text, "ROUND 1");
}

TEST_F(ChallengeDialogs, ContinuingWithExactly200CoinsLeavesNoneAndReplaysTheSameLevelInTheSameRound) {
    SetBalance(200);
    PlayRound(2);
    // Noted before the round is lost, to compare with the level played after continuing.
    const int level = ChallengeRecord::CurrentLevelId();
    Finish(false);
    ChallengeContinueDialog* offer = ContinueOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->CoinText->text, "200") << "the label shows the price the button takes";
    EXPECT_EQ(offer->roundText->text, "ROUND 2");
    Click(offer->coinBtn);
    EXPECT_EQ(CurrencyManager::CoinCount(), 0);
    Settle();
    EXPECT_EQ(ChallengeRecord::CurrentLevelId(), level);
    EXPECT_EQ(round->currentRound, 2);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(ChallengeDialogs, TooFewCoinsToContinueIsToldAndTheOfferStaysCountingDown) {
    // One coin short of the price of 200.
    SetBalance(199);
    PlayRound(2);
    Finish(false);
    Seconds(1.0f);
    Click(ContinueOffer()->coinBtn);
    EXPECT_EQ(device->toasts, std::vector<std::string>{"No Enough Coins"});
    EXPECT_EQ(CurrencyManager::CoinCount(), 199);
    ASSERT_NE(ContinueOffer(), nullptr);
    // Read after the refused click, so the lower value a second later shows that the ring kept
    // running.
    const float fill = ContinueOffer()->countDownImage->fillAmount;
    Seconds(1.0f);
    EXPECT_LT(ContinueOffer()->countDownImage->fillAmount, fill);
}

TEST_F(ChallengeDialogs, TheRingRunningOutReportsTheTimeoutOnceAndOpensOneResultPage) {
    PlayRound(3);
    Finish(false);
    // Half a second before the end the offer must still be open with its ring nearly empty; the
    // next wait carries it past zero.
    Seconds(kCountDown - 0.5f);
    ASSERT_NE(ContinueOffer(), nullptr);
    EXPECT_GT(ContinueOffer()->countDownImage->fillAmount, 0.0f);
    EXPECT_LT(ContinueOffer()->countDownImage->fillAmount, 0.1f);
    Seconds(1.5f);
    EXPECT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
    EXPECT_EQ(Reported("continue_timeout", ""), 1);
    // Counted whatever the label, so a second result page would be noticed even if it were
    // reported differently.
    EXPECT_EQ(Reported("res_show"), 1);
    EXPECT_EQ(ResultPage()->dialogContext->Level, 3);
}

TEST_F(ChallengeDialogs, AskingForTheVideoStopsTheRingAndItsCloseDecides) {
    struct Case {
        const char* name;
        bool rewarded;
        bool continued;
    };
    for (const Case& c : {Case{"closed without the reward", false, false}, Case{"rewarded", true, true}}) {
        SCOPED_TRACE(c.name);
        PlayRound(2);
        Finish(false);
        Click(ContinueOffer()->watchBtn);
        EXPECT_EQ(challengeDevice->shows.back(), AdViewIDConstants::ChallengeContinue);
        // Two seconds longer than the ring lasts, so a countdown still running would have closed
        // the offer by now.
        Seconds(kCountDown + 2.0f);
        ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeContinueDialog}) << "the ring waits for the video";
        // The reward by itself does not move the run on. The close event that follows decides, by
        // whether a reward came before it.
        if (c.rewarded) Reg::EventDispatcher.DispatchEvent(AppEventType::ChallengeContinueRewarded);
        Reg::EventDispatcher.DispatchEvent(AppEventType::ChallengeContinueClosed);
        Frames(1);
        if (c.continued) {
            Settle();
            EXPECT_TRUE(OpenDialogs().empty());
            EXPECT_EQ(round->currentRound, 2);
        } else {
            EXPECT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
            CloseDialogs();
        }
        EXPECT_EQ(Reported("continue_timeout"), 0);
        // Puts the count back so that the next pass starts with its continues unused.
        Reg::challengeContinueNum = 0;
    }
}

TEST_F(ChallengeDialogs, DecliningByTheCloseButtonOrTheBackKeyOpensTheResultPageWhichLeadsHome) {
    struct Case {
        const char* name;
        bool backKey;
    };
    for (const Case& c : {Case{"the close button", false}, Case{"the back key", true}}) {
        SCOPED_TRACE(c.name);
        // Reports are counted per pass, so those of the previous one are dropped.
        device->events.clear();
        PlayRound(4);
        Finish(false);
        if (c.backKey) {
            Back();
        } else {
            Click(ContinueOffer()->cancelBtn);
        }
        // Both ways open the same result page, but only the close button reports a skip.
        EXPECT_EQ(Reported("continue_skip", ""), c.backKey ? 0 : 1);
        ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
        if (c.backKey) {
            Back();
        } else {
            Click(ResultPage()->homeBtn);
        }
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "Home");
        // The same holds for leaving: the home button is reported, the back key is not.
        EXPECT_EQ(Reported("res_clk_home", ""), c.backKey ? 0 : 1);
        Reg::challengeContinueNum = 0;
    }
}

}  // namespace
}  // namespace tamblin
