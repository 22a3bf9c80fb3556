/*
 * Plays the level result page frame by frame and checks which buttons it offers and when coins
 * reach the balance. Page() shows it for a level, outcome and star count, Seconds() lets the coin
 * flights run, and Video() plays the part of a rewarded video by sending its events. Coins are
 * first pending in willAddCoins(), then credited during the flight or at close, so most checks
 * depend on how much time has passed. Stored stars and the balance outlive a page, which is why
 * tests that show several pages reset the stars or compare with an earlier balance.
 */
#include <set>
#include <string>
#include <vector>

#include "dialogs/DialogFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CoinUpdater.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/LevelResultDialog.h"
#include "game/economy/LuckySpinDialog.h"
#include "game/gameplay/GameplayComponents.h"

namespace tamblin {
namespace {

class ResultPlatform : public DialogPlatform {
public:
    // View ids that have a video ready. Page() adds to this set and takes nothing out, so a case
    // without a video needs it cleared first.
    std::set<int> readyVideos;
    std::vector<int> shows;
    std::vector<std::string> toasts, buys;
    int sheets = 0;
    bool IsAdLoadedWhenShow(int viewId) override { return readyVideos.contains(viewId); }
    void ShowAd(int viewId) override { shows.push_back(viewId); }
    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
    void BuyCoin(const std::string& sku) override { buys.push_back(sku); }
    void ShowGameCenter(bool, int, bool, const std::string&, const std::string&, const std::string&) override { ++sheets; }
};

class LevelResultTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterGameplayComponents();
        ads = std::make_shared<ResultPlatform>();
        device = ads;
        platform = ads;
        Reg::PlatformAPI = ads;
        UseCatalogue(ChapterCatalogue({10, 10}, Thresholds(2, 0)));
    }

    // The result page's section of the remote configuration (read on every question): the
    // defaults with `changes` over them. A section given is read whole.
    void ConfigureWinPage(const nlohmann::json& changes) {
        nlohmann::json winpage = {{"start_level", 10}, {"star_1", 4}, {"star_2", 6}, {"star_3", 10},
                                  {"normal_multiple", 5}, {"chapter_multiple", 5}, {"chapter_level", 5},
                                  {"normal_ad_level", {2, 7}}, {"removead_interval", 8}, {"double_text", 2}};
        // update replaces top-level values whole: a new normal_ad_level would take the place of
        // the list {2, 7}, not be merged into it.
        winpage.update(changes);
        ads->configText = nlohmann::json{{"winpage", winpage}}.dump();
    }
    // Returns without running frames of its own after Show, so a caller can check the pending
    // coins and the buttons before the star coins are credited.
    LevelResultDialog* Page(int level, bool win, int stars, bool videoReady = true) {
        if (videoReady) ads->readyVideos.insert(AdViewIDConstants::Double);
        auto context = std::make_shared<LevelResultDialogContext>();
        context->Level = level;
        context->IsWin = win;
        context->Star = stars;
        return Show<LevelResultDialog>(DialogType::LevelResultDialog, context);
    }
    // Real time: the page runs on it, the game's time scale is 0 while it shows.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The reward event comes before the close event, and a skipped video sends the close event
    // alone. The page has to tell the two apart by that.
    void Video(bool rewarded) {
        if (rewarded) Reg::EventDispatcher.DispatchEvent(AppEventType::DoubleVideoRewarded);
        Reg::EventDispatcher.DispatchEvent(AppEventType::DoubleVideoClosed);
    }
    template <class T>
    static bool Visible(const engine::Ref<T>& widget) {
        // An empty reference counts as not visible, so EXPECT_FALSE also passes for a widget that
        // is not there. activeInHierarchy takes hidden parents into account, not just the widget's
        // own switch.
        return widget && widget->gameObject().activeInHierarchy();
    }
    static bool Visible(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

    std::shared_ptr<ResultPlatform> ads;
};

TEST_F(LevelResultTest, AWinPaysTheNewStarsAndOffersTheVideoWhereTheLevelHasOne) {
    struct Case {
        const char* name;
        int level, stored, stars;
        bool videoReady;
        int coins;              // star coins of this win
        bool video, box;        // the video button, the chapter box
        const char* multiplier;  // the video button's text
    };
    // The stars pay 4, 6 and 10 coins, and just the new ones count: from 0 to 3 stars is 4 + 6 +
    // 10 = 20, from 2 to 3 is 10, from 0 to 2 is 4 + 6 = 10. The video text is that sum times 5,
    // so 20 gives "+100" and 10 gives "+50". Level 15 is a multiple of 5 and shows the chapter box
    // if a video is ready, otherwise the video button.
    const Case cases[] = {
        {"level 12, first 3 stars", 12, 0, 3, true, 20, true, false, "+100"},
        {"level 12, 2 stored", 12, 2, 3, true, 10, true, false, "+50"},
        {"level 15, box with a video ready", 15, 0, 2, true, 10, false, true, ""},
        {"level 15, no video ready", 15, 0, 2, false, 10, true, false, "+50"},
        {"level 8, below the ad levels", 8, 0, 3, true, 20, false, false, ""},
        {"a replay earning nothing", 12, 3, 3, true, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the video made ready for an earlier case would still be there in the case
        // that needs none.
        ads->readyVideos.clear();
        GameRecord::SetStarsInLevel(c.level, c.stored);
        const int before = CurrencyManager::CoinCount();
        LevelResultDialog* page = Page(c.level, true, c.stars, c.videoReady);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->willAddCoins(), c.coins);
        EXPECT_EQ(Visible(page->amountText), c.coins > 0);
        EXPECT_EQ(Visible(page->coinImage), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_EQ(page->amountText->text, "+" + std::to_string(c.coins));
        }
        EXPECT_EQ(Visible(page->watchVideoBtn), c.video);
        EXPECT_EQ(Visible(page->successChapterBoxBtn), c.box);
        if (c.video) {
            EXPECT_EQ(page->multiplierText->text, c.multiplier);
        }
        EXPECT_FALSE(Visible(page->removeAdButton));
        // Showing the page has already stored the better result, before a coin has landed. A worse
        // replay must not lower the stored stars.
        EXPECT_EQ(GameRecord::GetStarsInLevel(c.level, 0), std::max(c.stored, c.stars));
        Seconds(4.0);
        EXPECT_EQ(CurrencyManager::CoinCount(), before + c.coins) << "the flight adds the star coins";
        EXPECT_EQ(page->willAddCoins(), 0);
        // With nothing pending any more, closing must not credit the same coins a second time.
        page->CloseImmediate();
        EXPECT_EQ(CurrencyManager::CoinCount(), before + c.coins) << "and the close adds nothing more";
        Frames(1);
    }
}

TEST_F(LevelResultTest, AFailurePaysTwentyForTheVideoOnItsAdLevelsOnly) {
    // Levels 17 and 18 sit on either side of the rule: 17 ends in 7, one of the two values in
    // normal_ad_level, and 18 ends in neither.
    LevelResultDialog* page = Page(18, false, 0);
    EXPECT_FALSE(Visible(page->failWatchVideoBtn));
    EXPECT_FALSE(Visible(page->failAmountText)) << "no reward shown without its video";
    EXPECT_TRUE(Visible(page->failRewardPanel));
    EXPECT_FALSE(Visible(page->rewardPanel));
    page->CloseImmediate();
    Frames(1);

    page = Page(17, false, 0);
    EXPECT_TRUE(Visible(page->failWatchVideoBtn));
    EXPECT_EQ(page->failAmountText->text, "+20");
    EXPECT_EQ(page->failLevelText->text, "Level 17");
    Seconds(2.0);
    Tap(page->failWatchVideoBtn);
    EXPECT_EQ(ads->shows, std::vector<int>{AdViewIDConstants::Double});
    Video(true);
    Seconds(2.0);
    // 300 coins at the start plus 20 for the video. The page for level 18 was closed before, so a
    // payment made there would show up here as well.
    EXPECT_EQ(CurrencyManager::CoinCount(), 320);
}

TEST_F(LevelResultTest, TheVideoRewardFliesInAfterTheStarCoinsAndIsNotPaidWhenSkipped) {
    LevelResultDialog* page = Page(12, true, 3);
    Seconds(4.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), 320);
    Tap(page->watchVideoBtn);
    Tap(page->watchVideoBtn);
    EXPECT_EQ(ads->shows.size(), 1u) << "the video button works once";
    Video(true);
    EXPECT_EQ(page->willAddCoins(), 100);
    Seconds(3.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), 420);
    EXPECT_FALSE(Visible(page->watchVideoBtn));
    page->CloseImmediate();
    Frames(1);

    // The first page stored 3 stars. Without the reset this win would bring no new star, hence no
    // coins and no video button to tap.
    GameRecord::SetStarsInLevel(12, 0);
    page = Page(12, true, 3);
    Seconds(4.0);
    Tap(page->watchVideoBtn);
    Video(false);
    Seconds(3.0);
    // 420 from the first page plus the 20 star coins of this one; the 100 of the video are
    // missing.
    EXPECT_EQ(CurrencyManager::CoinCount(), 440) << "a skipped video pays nothing";
    EXPECT_FALSE(page->watchVideoBtn->interactable);
}

TEST_F(LevelResultTest, TheCounterIsInSightAndCountsUpWhileEachRewardFliesToIt) {
    LevelResultDialog* page = Page(12, true, 3);
    ASSERT_TRUE(page->coinCountTransform);
    auto* counter = page->coinCountTransform->gameObject().GetComponentInChildren<CoinUpdater>();
    ASSERT_NE(counter, nullptr);
    const engine::GameObject& panel = page->coinCountTransform->gameObject();
    // Plays `seconds` frame by frame; the counter must be on screen at every frame in which coins
    // are in the air, never count down, and pass through a value between `from` and `to`.
    auto watch = [&](double seconds, int from, int to) {
        bool between = false;
        int last = counter->shown();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            Frames(1);
            // Frames without coins in the air are left out: the counter may be hidden then, and
            // its value is not compared.
            if (page->coinAnimContainer->children().empty()) continue;
            ASSERT_TRUE(panel.activeInHierarchy());
            ASSERT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(panel), 1.0f) << "frame " << frame;
            EXPECT_GE(counter->shown(), last);
            last = counter->shown();
            // Both bounds are exclusive, so a counter that goes from 300 to 320 in one step leaves
            // `between` false.
            between = between || (last > from && last < to);
        }
        EXPECT_TRUE(between) << "the count runs up, it does not jump";
        EXPECT_EQ(counter->shown(), to);
    };
    SCOPED_TRACE("the star coins");
    watch(4.0, 300, 320);
    SCOPED_TRACE("the video's coins, after the star coins are in");
    Tap(page->watchVideoBtn);
    Video(true);
    watch(3.0, 320, 420);
}

TEST_F(LevelResultTest, ClosingMidFlightAddsWhatIsLeftExactlyOnce) {
    struct Case {
        const char* name;
        double closeAt;  // seconds after the flight starts
        bool byBackKey;
    };
    // The credit falls between the two closing times. At 0.5 s the close itself has to add the 20
    // coins, at 1.0 s they are already in and the close must add nothing.
    const Case cases[] = {
        {"before the credit", 0.5, false},
        {"after the credit", 1.0, false},
        {"by the back key, before the credit", 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord::SetStarsInLevel(12, 0);
        const int before = CurrencyManager::CoinCount();
        LevelResultDialog* page = Page(12, true, 3);
        while (page->rewards.flights() == 0) Frames(1);
        Seconds(c.closeAt);
        EXPECT_EQ(CurrencyManager::CoinCount(), before + (c.closeAt >= 0.8 ? 20 : 0));
        if (c.byBackKey) {
            Back();
        } else {
            page->CloseImmediate();
        }
        // Checked with no frame in between: the coins are in the balance when the close call
        // returns. The check two seconds later would catch a credit still to come from the flight.
        EXPECT_EQ(CurrencyManager::CoinCount(), before + 20);
        Seconds(2.0);
        EXPECT_EQ(CurrencyManager::CoinCount(), before + 20);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
    }
}

TEST_F(LevelResultTest, OneTapOnReplayRestartsOnce) {
    LevelResultDialog* page = Page(17, false, 0);
    Seconds(2.0);
    // Invoke calls the click handlers directly instead of going through Tap, so the second call
    // tests that the page itself accepts one replay.
    page->failReplayBtn->onClick.Invoke();
    page->failReplayBtn->onClick.Invoke();
    int replays = 0;
    for (const auto& e : ads->events) replays += e.action == "clk_replay" ? 1 : 0;
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(Dialogs().IsDialogShowing());
}

TEST_F(LevelResultTest, TheChapterBoxVideoOpensTheLuckySpinWhoseClaimFliesIn) {
    LevelResultDialog* page = Page(15, true, 2);
    Seconds(4.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), 310);
    Tap(page->successChapterBoxBtn);
    Video(true);
    EXPECT_FALSE(Visible(page->successChapterBoxBtn));
    auto* spin = dynamic_cast<LuckySpinDialog*>(Dialogs().Dialogs().back());
    ASSERT_NE(spin, nullptr);
    // Two new stars pay 4 + 6 = 10 coins. The spin multiplies this amount, so x10 gives the 100
    // expected below and the balance goes from 310 to 410.
    EXPECT_EQ(spin->dialogContext->coin, 10) << "the star coins of the win";
    Seconds(1.0);
    Tap(spin->spinButton);
    // At most 1200 frames, or 20 s, so a wheel that does not stop ends in failed checks and not in
    // an endless loop. The same button then claims the result.
    for (int i = 0; i < 1200 && spin->state != LuckySpinState::Claim; ++i) Frames(1);
    Tap(spin->spinButton);
    EXPECT_EQ(page->willAddCoins(), 100) << "the first spin of an install stops on x10";
    Seconds(3.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), 410);
    EXPECT_EQ(Dialogs().Dialogs().size(), 1u);
}

TEST_F(LevelResultTest, TheChapterBoxVideoWithoutRewardOpensNoSpin) {
    LevelResultDialog* page = Page(15, true, 2);
    Seconds(4.0);
    Tap(page->successChapterBoxBtn);
    Video(false);
    // The result page is alone on the stack, so a video closed early opens no dialog on top of it.
    EXPECT_EQ(Dialogs().Dialogs().size(), 1u);
    Seconds(3.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), 310);
}

TEST_F(LevelResultTest, TheMultiplierStyleShowsTheFactor) {
    // With double_text at 1 the button shows the factor as "X5"; with 2, the default here, the
    // same win shows the sum "+100".
    ConfigureWinPage({{"double_text", 1}});
    LevelResultDialog* page = Page(12, true, 3);
    EXPECT_EQ(page->willAddCoins(), 20);
    EXPECT_TRUE(page->isNormalAdLevel);
    EXPECT_EQ(page->multiplierText->text, "X5");
}

TEST_F(LevelResultTest, ThePaidSheetTakes200CoinsOrSaysSo) {
    LevelResultDialog* page = Page(12, true, 2);
    page->OnHintClicked();
    EXPECT_EQ(ads->sheets, 1);
    // 300 less the price of 200. The 10 coins for two stars are still pending, so the sheet is
    // paid from the balance alone.
    EXPECT_EQ(CurrencyManager::CoinCount(), 100) << "the star coins are still to fly";
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::FINISH_PAGE_CLICKED_HINT, false));
    // Empties the balance so that the second click cannot pay: it must leave the sheet count at 1
    // and show the toast.
    CurrencyManager::SubCoin(CurrencyManager::CoinCount());
    page->OnHintClicked();
    EXPECT_EQ(ads->sheets, 1);
    EXPECT_EQ(ads->toasts, std::vector<std::string>{"Not Enough Coins"});
}

TEST_F(LevelResultTest, TheRemoveAdsPurchaseHidesTheButtonOnlyForItsProduct) {
    // An interval of 0 brings up the remove-ads button on level 12, where the default of 8 does
    // not. It takes the place of the container with the video buttons.
    ConfigureWinPage({{"removead_interval", 0}});
    LevelResultDialog* page = Page(12, true, 3);
    ASSERT_TRUE(Visible(page->removeAdButton));
    EXPECT_FALSE(Visible(page->successAdBtnContainer));
    page->OnRemoveAdClicked();
    EXPECT_EQ(ads->buys, std::vector<std::string>{"no_ads_4"});
    // Neither event may hide the button: the first is a failure of its own product, the second a
    // success of another one. The single toast below shows that just the failure is reported.
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentFailed, std::string("no_ads_4"));
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentSuccess, std::string("coin_pack_1"));
    EXPECT_TRUE(Visible(page->removeAdButton));
    EXPECT_EQ(ads->toasts, std::vector<std::string>{"Pay Failed"});
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentSuccess, std::string("no_ads_4"));
    EXPECT_FALSE(Visible(page->removeAdButton));
}

}  // namespace
}  // namespace tamblin
