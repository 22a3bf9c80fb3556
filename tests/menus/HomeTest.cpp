/*
 * Opens the home scene under different progress, launch and purchase states and checks which
 * buttons show and which scenes and dialogs they lead to. Much of that state is static, in Reg,
 * UserStrategy, GameRecord and ChallengeRecord, so tests arrange it before calling Show. Payment
 * results come in later, through Reg::EventDispatcher, while the scene is live. Relaunch imitates
 * a new start of the game inside the same test process.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "game/core/Reg.h"
#include "game/dialogs/SettingDialogContext.h"
#include "game/economy/PaymentController.h"
#include "game/economy/ShopDialogContext.h"
#include "game/economy/WelBackDialogContext.h"
#include "game/levels/ChallengeRecord.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/GameRecord.h"
#include "game/levels/HomeController.h"
#include "menus/MenuFixture.h"

namespace tamblin {
namespace {

class HomeTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    }
    // A later launch of the game on the same device.
    void Relaunch() {
        Restart();
        // Static flags outlive a restart that is merely simulated, so these two are cleared by
        // hand, as a new process would find them. The catalogue is installed again before the
        // launch is registered and a new world made.
        Reg::isFromLoginReward = false;
        Reg::isShownWelBack = false;
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
        UserStrategy::Launch();
        NewMenuWorld();
    }
    // Returns the name of the scene the tap leads to. Home is opened anew on every call, so two
    // calls in a row act as two taps within one launch.
    std::string StartFromHome() {
        Show("Home");
        return TapAndWait("Start");
    }
};

TEST_F(HomeTest, StartOpensTheListOfTheRegime) {
    UserStrategy::Launch();
    ASSERT_TRUE(UserStrategy::IsFirstLaunch());
    EXPECT_EQ(StartFromHome(), "ChapterList") << "the first tap of the first launch";
    EXPECT_EQ(StartFromHome(), "LevelList") << "later taps go straight to the current chapter";

    Relaunch();
    EXPECT_EQ(StartFromHome(), "LevelList") << "the first tap of a later launch";

    platform->switches["difficulty"] = true;
    // Two launches with two taps each show that, with the switch on, neither the first tap nor a
    // later one bypasses the difficulty menu.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(StartFromHome(), "Difficulity");
        EXPECT_EQ(StartFromHome(), "Difficulity");
    }
}

TEST_F(HomeTest, TheChallengeButtonShowsFromHighestPassedOrderThirty) {
    // One win short of the limit, so that the win of level 30 alone makes the difference.
    for (int level = 1; level <= 29; ++level) GameRecord::Win(level);
    Show("Home");
    EXPECT_FALSE(Shown("Challenge"));
    GameRecord::Win(30);
    Show("Home");
    EXPECT_TRUE(Shown("Challenge"));
    EXPECT_TRUE(Shown("Dot")) << "not tried yet";
}

TEST_F(HomeTest, OnlyTheNoAdsPurchaseRemovesItsButton) {
    Show("Home");
    Tap("NoAdButton");
    // The tap just records a purchase request. Its outcome is supplied by the test through
    // PaymentController, once as a failure and later as a success.
    EXPECT_EQ(menu->bought, (std::vector<std::string>{"no_ads_4"}));
    PaymentController::PaymentFailure("no_ads_4");
    EXPECT_EQ(menu->toasts, (std::vector<std::string>{"Pay Failed"}));
    engine::RectTransform* noAd = Named("NoAdButton")->GetComponent<engine::RectTransform>();
    engine::RectTransform* skin = Named("SkinButton")->GetComponent<engine::RectTransform>();

    // Events for another product reach the same listeners, so Home has to compare the product id:
    // this success must leave the button, and the failure below must add no toast to the one
    // already there.
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentSuccess, "coin_pack_1");
    EXPECT_TRUE(Shown("NoAdButton"));
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentFailed, "coin_pack_1");
    EXPECT_EQ(menu->toasts.size(), 1u) << "a coin pack's failure is not Home's to tell";

    Tap("NoAdButton");
    PaymentController::PaymentSuccess("no_ads_4");  // the phone side's answer
    EXPECT_FALSE(Shown("NoAdButton"));
    EXPECT_EQ(skin->anchoredPosition, noAd->anchoredPosition);
    // An anchored position is relative to its anchors, so equal positions mean the same place only
    // if the anchors agree as well.
    EXPECT_EQ(skin->anchorMin, noAd->anchorMin);
}

TEST_F(HomeTest, AnAdFreePlayerHasTheSkinButtonInPlaceOfRemoveAds) {
    // Set before Home opens, because here the layout is decided on opening and not by a payment
    // event.
    menu->adFree = true;
    Show("Home");
    EXPECT_FALSE(Shown("NoAdButton"));
    engine::GameObject* noAd = Named("NoAdButton");
    // The hidden button is left unwired, so invoking it could not start a purchase.
    EXPECT_EQ(noAd->GetComponent<engine::Button>()->onClick.listenerCount(), 0);
    EXPECT_EQ(Named("SkinButton")->GetComponent<engine::RectTransform>()->anchoredPosition,
              noAd->GetComponent<engine::RectTransform>()->anchoredPosition);
}

TEST_F(HomeTest, TheSkinAndSettingButtonsOpenTheirDialogsOnTheStack) {
    // Both dialog types are prepared before the taps; the test then looks at the context that each
    // was opened with.
    StandIn(DialogType::ShopDialog);
    StandIn(DialogType::SettingDialog);
    Show("Home");
    Tap("SkinButton");
    auto shop = OpenedWith<ShopDialogContext>(DialogType::ShopDialog);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->From, "Home");
    EXPECT_EQ(shop->Tab, 2) << "the ball skins";
    Tap("SettingButton");
    auto setting = OpenedWith<SettingDialogContext>(DialogType::SettingDialog);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->From, "Setting");
    EXPECT_NE(OpenedWith<ShopDialogContext>(DialogType::ShopDialog), nullptr) << "stacked over the shop";
}

TEST_F(HomeTest, TheChallengeButtonStartsTheRunAtRoundOne) {
    // Challenge 1 consists of level 4 alone, which is why the scene to load is named Challenge4.
    // That scene has to exist before the tap can load it.
    ChallengeRecord::ParseConfig(nlohmann::json::parse(R"({"challenge_levels": [{"id": 1, "levels": [4]}]})"));
    WriteProbeScene("Challenge4");
    ChallengeRecord::SetGuideShown(true);
    // Leaves a round over from an earlier run, so that the later check for round 1 proves a reset.
    ChallengeRecord::SetCurrentRound(6);
    Show("Home");
    EXPECT_FALSE(Shown("Dot")) << "the guide was shown";
    Tap("Challenge");
    EXPECT_EQ(manager->currentSceneName, "Challenge4");
    EXPECT_EQ(ChallengeRecord::CurrentRound(), 1);
    EXPECT_EQ(Reg::challengeContinueNum, 0);
    EXPECT_TRUE(platform->HasEvent("challenge", "home_click", ""));
    EXPECT_EQ(shell->tracked.back(), (std::pair<std::string, std::string>{"home", "challenge"}));
}

TEST_F(HomeTest, TheWelcomeBackGiftWaitsForALaterLaunch) {
    StandIn(DialogType::WelcomeBackDialog);
    // The launch source has to be set before Launch. On the first launch it raises
    // isFromLoginReward, but no gift is shown yet.
    menu->launchedFrom = "loginreward";
    UserStrategy::Launch();
    Show("Home");
    EXPECT_TRUE(Reg::isFromLoginReward);
    EXPECT_FALSE(Reg::isShownWelBack);
    EXPECT_FALSE(DialogManager::Instance().IsDialogShowing());

    Relaunch();
    Show("Home");
    EXPECT_TRUE(Reg::isShownWelBack);
    EXPECT_TRUE(DialogManager::Instance().IsDialogShowing(DialogType::LoadingDialog));
    // The gift does not open at once: the loading dialog covers the wait and has to be gone by the
    // time the gift is up.
    world->RunFrames(40);
    EXPECT_FALSE(DialogManager::Instance().IsDialogShowing(DialogType::LoadingDialog));
    auto gift = OpenedWith<WelBackDialogContext>(DialogType::WelcomeBackDialog);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->rewwardCoin, 30);
    EXPECT_EQ(gift->rewardCoinMultiple, 1);
}

// The dispatcher is static and outlives the scene. A listener left behind would be called for a
// controller that no longer exists, so the counts must return to zero.
TEST_F(HomeTest, LeavingHomeUnwiresItsButtonsAndPayments) {
    Show("Home");
    EXPECT_EQ(Reg::EventDispatcher.ListenerCount(AppEventType::PaymentSuccess), 1u);
    TapAndWait("Start");
    EXPECT_EQ(Reg::EventDispatcher.ListenerCount(AppEventType::PaymentSuccess), 0u);
    EXPECT_EQ(Reg::EventDispatcher.ListenerCount(AppEventType::PaymentFailed), 0u);
}

}  // namespace
}  // namespace tamblin
