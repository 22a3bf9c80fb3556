/*
 * Runs the welcome-back gift, the lucky spin and the more-solutions page against a recording
 * phone, one derived fixture for each. The shared base installs the phone and offers the clock,
 * the event counter and the top of the dialog stack. A test opens a dialog through its fixture's
 * helper, taps or sends video events, lets frames pass and then checks the balance, the recorded
 * calls or the dialog that is now on top. Much depends on timing, as coins are credited in
 * mid-flight and the countdown runs in real time.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/RewardPlatform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameRandom.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/GameContinueDialog.h"
#include "game/economy/LevelResultDialog.h"
#include "game/economy/LuckySpinDialog.h"
#include "game/economy/UserStrategy.h"
#include "game/economy/WelBackDialog.h"
#include "game/gameplay/GameplayComponents.h"

namespace tamblin {
namespace {

class RewardDialogsTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterGameplayComponents();
        phone = std::make_shared<RewardPlatform>();
        device = phone;
        platform = phone;
        Reg::PlatformAPI = phone;
        UseCatalogue(ChapterCatalogue({10, 10}, Thresholds(2, 0)));
    }
    void TearDown() override {
        // The time scale is global and the more-solutions tests set it to 0. Left there, it would
        // carry over into the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        DialogFixture::TearDown();
    }

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Counts over the whole test, not since the last call, and ignores the other data of an event.
    int Reported(const std::string& category, const std::string& action) const {
        int n = 0;
        for (const auto& e : phone->events) n += e.category == category && e.action == action ? 1 : 0;
        return n;
    }
    // The dialog shown last is at the back of the list. An empty stack gives null, which a
    // dynamic_cast passes on as null.
    DialogBase<>* Top() const {
        auto stack = Dialogs().Dialogs();
        return stack.empty() ? nullptr : stack.back();
    }

    std::shared_ptr<RewardPlatform> phone;
};

// ---- The welcome-back gift

class WelcomeBackTest : public RewardDialogsTest {
protected:
    // Returns null if the dialog was not shown; otherwise the opening has settled and its buttons
    // can be tapped.
    WelBackDialog* Gift(int coins = 30, int factor = 1) {
        auto context = std::make_shared<WelBackDialogContext>();
        context->rewwardCoin = coins;
        context->rewardCoinMultiple = factor;
        WelBackDialog* gift = Show<WelBackDialog>(DialogType::WelcomeBackDialog, context);
        if (gift) Settle();
        return gift;
    }
    // As on a device, the reward is announced before the close. A video without reward sends just
    // the close event.
    void Video(bool rewarded) {
        if (rewarded) Reg::EventDispatcher.DispatchEvent(AppEventType::WelBackVideoRewarded);
        Reg::EventDispatcher.DispatchEvent(AppEventType::WelBackVideoClosed);
    }
};

TEST_F(WelcomeBackTest, EveryWayToTheGiftPaysItOnceAndClosesWhenTheCoinsHaveLanded) {
    struct Case {
        const char* name;
        int factor;
        int video;  // -1 no video, 0 closed without reward, 1 rewarded
        bool byCloseButton;
        int coins;
    };
    // The factor counts for a rewarded video alone: 30 x 2 = 60 coins, while the same gift with
    // its video closed early still pays the plain 30.
    const Case cases[] = {
        {"the claim button", 1, -1, false, 30},
        {"the close button claims too", 1, -1, true, 30},
        {"a rewarded video with factor 1", 1, 1, false, 30},
        {"a rewarded video with factor 2", 2, 1, false, 60},
        {"a video closed without reward", 2, 0, false, 30},
    };
    // Needed before the dialogs open, as the video button stays disabled while no video is ready.
    phone->readyVideos.insert(AdViewIDConstants::WelBackReward);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = CurrencyManager::CoinCount();
        WelBackDialog* gift = Gift(30, c.factor);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->initCountText->text, "+30");
        EXPECT_EQ(gift->countMultiple->text, "X" + std::to_string(c.factor));
        if (c.video >= 0) {
            Tap(gift->watchADButton);
            EXPECT_EQ(phone->shows.back(), AdViewIDConstants::WelBackReward);
            Video(c.video == 1);
        } else {
            Tap(c.byCloseButton ? gift->closeButton : gift->claimButton);
        }
        // Taken up a second time, this tap would add another 30 coins or replace the 60 of the
        // doubled gift.
        Tap(gift->claimButton);  // too late: the first way decides
        // The credit is due 1.6 s into the flight. The checks at 1.5 s and 2.5 s stand on either
        // side of it, and the one after the close makes sure that nothing is added again.
        Seconds(1.5);
        EXPECT_EQ(CurrencyManager::CoinCount(), before) << "added 1.6 s into the flight";
        Seconds(1.0);
        EXPECT_EQ(CurrencyManager::CoinCount(), before + c.coins);
        EXPECT_TRUE(Dialogs().IsDialogShowing()) << "while coins are still in the air";
        Seconds(6.0);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
        EXPECT_EQ(CurrencyManager::CoinCount(), before + c.coins);
    }
    // One record for each of the five cases above, so showing a gift is reported once.
    EXPECT_EQ(phone->welBackShown, 5);
}

TEST_F(WelcomeBackTest, TheBackKeyLeavesWithoutTheGiftUnlessItsFlightHasStarted) {
    const int before = CurrencyManager::CoinCount();
    Gift();
    Back();
    Seconds(3.0);
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_EQ(CurrencyManager::CoinCount(), before);
    EXPECT_EQ(Reported("welback", "keyback"), 1);

    WelBackDialog* gift = Gift();
    Tap(gift->claimButton);
    // Well before the credit at 1.6 s, so the 30 coins seen right after Back() come from the close
    // and not from the flight.
    Seconds(0.6);
    Back();
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 30) << "the flight under way is added at close";
    Seconds(3.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 30);
}

TEST_F(WelcomeBackTest, TheVideoButtonWaitsForAVideo) {
    WelBackDialog* gift = Gift();
    EXPECT_FALSE(gift->watchADButton->interactable);
    EXPECT_TRUE(gift->watchADButtonLoading->activeSelf());
    EXPECT_FALSE(gift->videoImage->activeSelf());
    // readyVideos is still empty here, so it is the event that enables the button and swaps the
    // loading sign for the video image.
    Reg::EventDispatcher.DispatchEvent(AppEventType::WelBackVideoLoaded);
    EXPECT_TRUE(gift->watchADButton->interactable);
    EXPECT_FALSE(gift->watchADButtonLoading->activeSelf());
    EXPECT_TRUE(gift->videoImage->activeSelf());
}

// ---- The lucky spin

class LuckySpinTest : public RewardDialogsTest {
protected:
    // The callback stores the claimed coins in `paid` and leaves the balance alone, so an empty
    // vector means that no claim was made.
    LuckySpinDialog* Spin(int coin) {
        auto context = std::make_shared<LuckySpinDialogContext>("winpage");
        context->coin = coin;
        context->Callback = [this](int coins) { paid.push_back(coins); };
        LuckySpinDialog* spin = Show<LuckySpinDialog>(DialogType::LuckySpinDialog, context);
        if (spin) Settle();
        return spin;
    }
    // Frames until the wheel stops (at most 20 s).
    void UntilStopped(LuckySpinDialog& spin) {
        // The limit of 1200 frames keeps a wheel that does not stop from hanging the test; the
        // caller has to check the state afterwards.
        for (int i = 0; i < 1200 && spin.state == LuckySpinState::Stopping; ++i) Frames(1);
    }

    std::vector<int> paid;
};

TEST_F(LuckySpinTest, TheFirstSpinStopsOnTimesTenAndTheClaimPaysIt) {
    ASSERT_TRUE(UserStrategy::IsFirstLuckySpin());
    LuckySpinDialog* spin = Spin(10);
    ASSERT_NE(spin, nullptr);
    // The sectors show the coins, not the factor: 10 coins times 30 gives 300 and times 5 gives
    // 50.
    EXPECT_EQ(spin->Text30M->text, "300");
    EXPECT_EQ(spin->Text5M2->text, "50");
    EXPECT_EQ(spin->state, LuckySpinState::Ready);
    const float turning = spin->WheelAngle();
    Frames(10);
    EXPECT_NE(spin->WheelAngle(), turning) << "the wheel turns until the button is pressed";

    Tap(spin->spinButton);
    EXPECT_EQ(spin->state, LuckySpinState::Stopping);
    // The result is fixed at the press, before the wheel has stopped; the slowdown just brings the
    // wheel to it.
    EXPECT_EQ(spin->result, LuckySpinResult::Coin10M);
    EXPECT_FALSE(UserStrategy::IsFirstLuckySpin()) << "counted as soon as it is drawn";
    EXPECT_FALSE(spin->spinButton->interactable);
    Tap(spin->tapButton);
    EXPECT_EQ(spin->state, LuckySpinState::Stopping) << "the button does nothing while the wheel slows down";
    EXPECT_EQ(Reported("lucky_spin_panel", "result"), 1);
    EXPECT_TRUE(phone->HasEvent("lucky_spin_panel", "result", "10"));

    UntilStopped(*spin);
    ASSERT_EQ(spin->state, LuckySpinState::Claim);
    // The middle of the x10 sector is at 120 degrees, and a stop may lie up to 27 degrees to
    // either side, so from 93 to 147.
    EXPECT_NEAR(spin->WheelAngle(), 120.0f, 27.0f);
    EXPECT_EQ(spin->spinButtonText->text, "CLAIM");
    EXPECT_TRUE(spin->spinButton->interactable);
    Seconds(1.0);
    ASSERT_EQ(spin->resultContainer->gameObject().children().size(), 1u);
    EXPECT_EQ(spin->resultContainer->gameObject().GetComponentInChildren<engine::Text>()->text, "100");
    EXPECT_TRUE(paid.empty());

    Tap(spin->spinButton);
    Tap(spin->spinButton);
    // 10 coins times 10, handed over once although the button was tapped twice.
    EXPECT_EQ(paid, std::vector<int>{100});
    Settle();
    EXPECT_FALSE(Dialogs().IsDialogShowing());
}

TEST_F(LuckySpinTest, TheCloseButtonLeavesFromAnyStateWithoutPaying) {
    // The order matters: the second pass draws and so uses up the first spin, while the first pass
    // must leave it unused.
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "while slowing down" : "while turning");
        LuckySpinDialog* spin = Spin(10);
        if (drawn) Tap(spin->spinButton);
        Tap(spin->closeButton);
        // Longer than needed to close, so that a wheel still slowing down would have time to reach
        // its claim and pay.
        Seconds(10.0);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
        EXPECT_TRUE(paid.empty());
        EXPECT_EQ(UserStrategy::IsFirstLuckySpin(), !drawn);
    }
}

TEST_F(LuckySpinTest, LaterSpinsFollowTheOdds) {
    // The first spin of an install is fixed at x10 and would distort the count.
    UserStrategy::MarkSpinned();
    LuckySpinDialog* spin = Spin(10);
    // A fixed seed makes the draws the same in each run, so the tolerance below cannot fail by
    // chance now and then.
    spin->random.seed(7);
    std::map<int, int> multipliers;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i) {
        spin->GenerateResult();
        // Counted by factor and not by sector, since x5 and x10 have two sectors each.
        ++multipliers[Multiplier(spin->result)];
    }
    // The shares add up to 1. With 1000 draws and a tolerance of 0.03, x5 may come up between 490
    // and 550 times. A factor that was not drawn reads as 0 from the map.
    const std::pair<int, double> odds[] = {{30, 0.02}, {20, 0.06}, {10, 0.40}, {5, 0.52}};
    for (const auto& [multiplier, share] : odds) {
        EXPECT_NEAR(multipliers[multiplier] / double(draws), share, 0.03) << "x" << multiplier;
    }
}

// A headless run seeds the game's random source: later spins then draw the same results and
// stop at the same angles every time, as the rest of such a run does.
TEST_F(LuckySpinTest, LaterSpinsRepeatFromTheSameSeed) {
    UserStrategy::MarkSpinned();
    auto draws = [this] {
        // Seeded before the dialog opens, so that random numbers taken while it opens start from
        // the same point in both rounds.
        GameRandom::Seed(11);
        LuckySpinDialog* spin = Spin(10);
        std::vector<std::pair<LuckySpinResult, float>> drawn;
        for (int i = 0; i < 20; ++i) {
            spin->GenerateResult();
            // Result and angle are drawn in turn, as in a real spin. If one of them used another
            // source, the two lists would differ.
            drawn.emplace_back(spin->result, spin->CalculateTargetAngle(spin->result));
        }
        Tap(spin->closeButton);
        Seconds(1.0);
        return drawn;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(LuckySpinTest, EachResultStopsWithinItsSectorPastOneEightyAsTheNegativeAngle) {
    struct Case {
        LuckySpinResult result;
        float low, high;
    };
    // Six sectors with their middles 60 degrees apart, each giving 54 degrees to stop in. That
    // leaves 6 degrees free around a border, such as from 27 to 33, so the result can be told at a
    // glance. The last sector has its middle at 300, written as -60.
    const Case cases[] = {
        {LuckySpinResult::Coin30M, -27, 27},  {LuckySpinResult::Coin5M, 33, 87},     {LuckySpinResult::Coin10M, 93, 147},
        {LuckySpinResult::Coin20M, 153, 207}, {LuckySpinResult::Coin5M_2, 213, 267}, {LuckySpinResult::Coin10M_2, -87, -33},
    };
    LuckySpinDialog* spin = Spin(10);
    for (const Case& c : cases) {
        // The angle within a sector is random, so one draw would say little about its limits.
        for (int i = 0; i < 200; ++i) {
            const float angle = spin->CalculateTargetAngle(c.result);
            ASSERT_GE(angle, c.low) << static_cast<int>(c.result);
            ASSERT_LE(angle, c.high) << static_cast<int>(c.result);
        }
    }
}

TEST_F(LuckySpinTest, TheWheelOnlyGoesForwardsOntoItsTarget) {
    struct Case {
        const char* name;
        float from, target, travel;
    };
    // The travel is the way forwards, modulo 360. From 100 to -60, which is 300, it is 200
    // degrees. From 310 the same target lies 10 degrees back, so the wheel goes 350 on.
    const Case cases[] = {
        {"a negative target ahead", 100, -60, 200},
        {"a negative target just passed", 310, -60, 350},
        {"a positive target just passed", 125, 120, 355},
        {"a positive target ahead", 0, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuckySpinDialog* spin = Spin(10);
        // Places the wheel and sets state and target by hand, without the button, so that start
        // and target are exact and no draw is made.
        spin->spinImage->transform().SetLocalRotation(c.from);
        spin->state = LuckySpinState::Stopping;
        spin->targetAngle = c.target;
        float travelled = 0.0f;
        float last = c.from;
        for (int i = 0; i < 1200 && spin->state == LuckySpinState::Stopping; ++i) {
            Frames(1);
            // Adding 720 keeps the value positive for fmod. When the angle changes from 299 to
            // -60, -359 + 720 = 361 gives a step of 1. A step backwards by 1 gives 359 and fails
            // the check below.
            float step = std::fmod(spin->WheelAngle() - last + 720.0f, 360.0f);
            EXPECT_LT(step, 10.0f) << "no jump at frame " << i;
            travelled += step;
            last = spin->WheelAngle();
        }
        EXPECT_EQ(spin->state, LuckySpinState::Claim);
        // Compared exactly, sign included: a target of -60 must be read back as -60 and not as
        // 300.
        EXPECT_EQ(spin->WheelAngle(), c.target) << "stopped exactly on the target";
        EXPECT_NEAR(travelled, c.travel, 1.5f);
        spin->CloseImmediate();
        Frames(1);
    }
}

// ---- The more-solutions page

class MoreSolutionsTest : public RewardDialogsTest {
protected:
    // Unlike Gift() and Spin(), this does not settle first, because the countdown is already
    // running and the tests time it from here.
    GameContinueDialog* Page(int level = 12, int stars = 2) {
        engine::Time::SetTimeScale(0.0f);  // as in a level while a dialog shows
        phone->readyVideos.insert(AdViewIDConstants::GameContinue);
        context = std::make_shared<GameContinueDialogContext>();
        context->Level = level;
        context->IsWin = true;
        context->Star = stars;
        return Show<GameContinueDialog>(DialogType::GameContinueDialog, context);
    }
    LevelResultDialog* ResultPage() const { return dynamic_cast<LevelResultDialog*>(Top()); }
    void Video(bool rewarded) {
        if (rewarded) Reg::EventDispatcher.DispatchEvent(AppEventType::GameContinueRewarded);
        Reg::EventDispatcher.DispatchEvent(AppEventType::GameContinueClosed);
    }

    // Kept in the fixture because the tests read IsShowGameCenter from it after the page has given
    // way to the result page.
    std::shared_ptr<GameContinueDialogContext> context;
};

TEST_F(MoreSolutionsTest, TheCountdownMovesOnAfterEightSecondsOfRealTime) {
    GameContinueDialog* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->levelText->text, "Level 12");
    EXPECT_EQ(page->buttonText->text, "Continue");
    EXPECT_FLOAT_EQ(page->closeBtn->transform().localScale().x, 0.0f);
    Seconds(2.5);
    EXPECT_FLOAT_EQ(page->closeBtn->transform().localScale().x, 1.0f) << "the close button comes after about 2 s";
    // After 2.5 of the 8 seconds, 5.5 are left, so the ring is filled to 0.6875.
    EXPECT_NEAR(page->countDownImage->fillAmount, 5.5f / 8.0f, 0.01f);
    // Brings the total to 7.9 s, just short of the end; the next 0.2 s pass the 8 s mark.
    Seconds(5.4);
    EXPECT_EQ(Top(), page);
    Seconds(0.2);
    ASSERT_NE(ResultPage(), nullptr);
    EXPECT_FALSE(context->IsShowGameCenter);
    EXPECT_EQ(Reported("gamecontinue", "time_out"), 1);
    // The result page has replaced this one and does not lie on top of it.
    EXPECT_EQ(Dialogs().Dialogs().size(), 1u);
    EXPECT_EQ(phone->sheets, 0);
}

TEST_F(MoreSolutionsTest, TheVideoStopsTheCountdownAndDecidesOnTheSolutionSheet) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed without reward");
        // The counter belongs to the phone, which both passes share.
        phone->sheets = 0;
        GameContinueDialog* page = Page();
        Seconds(3.0);
        Tap(page->watchAdBtn);
        EXPECT_EQ(phone->shows.back(), AdViewIDConstants::GameContinue);
        // 3 + 20 seconds are far beyond the 8 of the countdown, so a clock that kept running would
        // have moved on by now.
        Seconds(20.0);
        EXPECT_EQ(Top(), page) << "no countdown while the video plays";
        Video(rewarded);
        // No frame is run after the close event: the change of page happens while it is handled.
        ASSERT_NE(ResultPage(), nullptr);
        EXPECT_EQ(context->IsShowGameCenter, rewarded);
        EXPECT_EQ(phone->sheets, rewarded ? 1 : 0);
        EXPECT_EQ(Reported("gamecontinue", "time_out"), 0);
        ResultPage()->CloseImmediate();
        Frames(1);
    }
}

TEST_F(MoreSolutionsTest, WithoutAVideoTheButtonGivesUpAndTheCountdownGoesOn) {
    GameContinueDialog* page = Page();
    // After Page(), because Page() itself makes the video ready.
    phone->readyVideos.clear();
    Seconds(1.0);
    Tap(page->watchAdBtn);
    EXPECT_TRUE(phone->shows.empty());
    EXPECT_FALSE(page->watchAdBtn->interactable);
    Back();
    EXPECT_EQ(Top(), page) << "the back key does nothing here";
    // The key press is passed on to the screen behind the dialog.
    EXPECT_EQ(screen->wentBack, 1);
    // 8.5 s in total. A countdown started afresh by the tap at 1 s would end at 9 s, so this also
    // shows that it went on from where it was.
    Seconds(7.5);
    EXPECT_NE(ResultPage(), nullptr);
}

TEST_F(MoreSolutionsTest, TheCloseButtonGoesToTheResultPage) {
    GameContinueDialog* page = Page(12, 1);
    // The close button has a scale of 0 at first and reaches full size after about 2 s, so an
    // earlier tap would come too soon.
    Seconds(2.5);
    Tap(page->closeBtn);
    ASSERT_NE(ResultPage(), nullptr);
    EXPECT_FALSE(context->IsShowGameCenter);
    EXPECT_EQ(Reported("gamecontinue", "click_close"), 1);
}

}  // namespace
}  // namespace tamblin
