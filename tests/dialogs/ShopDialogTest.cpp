/*
 * Runs the shop dialog against a recording platform, from choosing a tab to buying balls, coin
 * packs and rewarded videos. Balls change the balance in the same tap, whereas packs and videos
 * first wait for an answer sent as a payment call or an event, then credit the coins partway
 * through a coin animation. Many checks therefore step time forward and read the balance on both
 * sides of the credit.
 */
#include <memory>
#include <string>
#include <vector>

#include "dialogs/RewardPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/PaymentController.h"
#include "game/economy/ShopBallElement.h"
#include "game/economy/ShopCoinElement.h"
#include "game/economy/ShopDialog.h"
#include "game/economy/ShopManager.h"

namespace tamblin {
namespace {

class ShopTest : public DialogFixture {
protected:
    // One RewardPlatform is stored in four places, so a call is recorded in the same object
    // whichever pointer it arrives through. The base set-up runs first so that these assignments
    // have the last word.
    void SetUp() override {
        DialogFixture::SetUp();
        phone = std::make_shared<RewardPlatform>();
        device = phone;
        platform = phone;
        Reg::PlatformAPI = phone;
    }

    // Returns null when the dialog could not be shown, and in that case skips the settling.
    // Otherwise the shop is ready for taps when this returns.
    ShopDialog* Shop(int tab, const std::string& from = "Home") {
        auto context = std::make_shared<ShopDialogContext>(from);
        context->Tab = tab;
        ShopDialog* shop = Show<ShopDialog>(DialogType::ShopDialog, context);
        if (shop) Settle();
        return shop;
    }
    // Finds a row by ball id because the list is not in id order: ball 7 is in the third row. An
    // unknown id gives null, which most callers here dereference without checking.
    static ShopBallElement* BallRow(ShopDialog& shop, int id) {
        for (const auto& row : shop.ShopBallItems) {
            if (row && row->ballInfo.id == id) return row.get();
        }
        return nullptr;
    }
    static ShopCoinElement* PackRow(ShopDialog& shop, const std::string& sku) {
        for (const auto& row : shop.ShopCoinItems) {
            if (row && row->info.SkuInfo == sku) return row.get();
        }
        return nullptr;
    }
    // Looks at the whole hierarchy, so a widget under an inactive parent counts as hidden, and so
    // does an empty reference.
    template <class T>
    static bool Visible(const engine::Ref<T>& widget) {
        return widget && widget->gameObject().activeInHierarchy();
    }
    static bool Visible(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // What a ball's row offers: "USING", "USE" or its price.
    static std::string Offer(ShopBallElement& row) {
        // The use button is looked at first, so a row showing it never reports a price. A row
        // showing neither button gives an empty string.
        if (Visible(row.useButton)) return row.useButtonText->text;
        return Visible(row.buyButton) ? row.priceInfo->text : "";
    }
    // Converts at 60 frames a second. Adding 0.5 before the cast rounds to the nearest frame, so
    // 0.7 s gives 42 frames even if the product comes out slightly under 42.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::shared_ptr<RewardPlatform> phone;
};

TEST_F(ShopTest, TheOpenerChoosesTheTab) {
    struct Case {
        const char* name;
        int tab;
        bool balls;
    };
    const Case cases[] = {{"the home skin button", 2, true}, {"a coin display", 1, false}, {"no tab named", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopDialog* shop = Shop(c.tab);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Visible(shop->ballScroScrollView), c.balls);
        EXPECT_EQ(Visible(shop->coinScroScrollView), !c.balls);
        EXPECT_EQ(shop->ballTab->interactable, !c.balls) << "the chosen tab cannot be pressed";
        EXPECT_EQ(shop->coinTab->interactable, c.balls);
        EXPECT_FLOAT_EQ(shop->ballTabText->color.a, c.balls ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(shop->coinTabText->color.a, c.balls ? 0.5f : 1.0f);
        // Each case needs a newly opened shop, since the tab is chosen by the context passed at
        // opening.
        shop->CloseImmediate();
        Frames(1);
    }
    ShopDialog* shop = Shop(2);
    Tap(shop->coinTab);
    EXPECT_TRUE(Visible(shop->coinScroScrollView));
    EXPECT_FALSE(Visible(shop->ballScroScrollView));
}

TEST_F(ShopTest, AFreshInstallOwnsAndUsesBallOneAndOtherRowsShowTheirPrices) {
    ShopDialog* shop = Shop(2);
    std::vector<std::string> offers;
    for (const auto& row : shop->ShopBallItems) offers.push_back(std::to_string(row->ballInfo.id) + " " + Offer(*row));
    // The expected order is part of the check: after ball 1 the rows rise by price, with ball 6
    // ahead of ball 8 at the shared price of 2500.
    EXPECT_EQ(offers, (std::vector<std::string>{"1 USING", "2 1000", "7 1500", "5 2000", "6 2500", "8 2500", "3 3500", "4 5000"}));
    EXPECT_FALSE(BallRow(*shop, 1)->useButton->interactable);
    EXPECT_EQ(BallRow(*shop, 7)->ballImage->sprite, "Image/Shop/ball_7");

    std::vector<std::string> packs;
    for (const auto& row : shop->ShopCoinItems) packs.push_back(row->priceText->text + " " + row->coinext->text);
    EXPECT_EQ(packs, (std::vector<std::string>{"$1.99 1000", "$4.99 2800", "$9.99 6000", "$19.99 13000"}));
    EXPECT_EQ(PackRow(*shop, "coin_pack_20")->coinCountImage->sprite, "Image/Shop/coin_20");
}

TEST_F(ShopTest, BuyingBallSevenPutsItInUseAndLeavesOneRowUsing) {
    // Adding the difference makes the balance exactly 2000 whatever it was before; from 300 it
    // would add 1700. Ball 7 at 1500 then leaves 500.
    CurrencyManager::AddCoin(2000 - CurrencyManager::CoinCount());
    ShopDialog* shop = Shop(2);
    Tap(BallRow(*shop, 7)->buyButton);
    EXPECT_EQ(CurrencyManager::CoinCount(), 500);
    EXPECT_EQ(ShopManager::GetUsingBall(), 7);
    EXPECT_EQ(Offer(*BallRow(*shop, 7)), "USING");
    EXPECT_EQ(Offer(*BallRow(*shop, 1)), "USE");
    EXPECT_TRUE(BallRow(*shop, 1)->useButton->interactable);
    EXPECT_TRUE(phone->HasEvent("coin", "shop_ball", "1500"));

    // 500 coins cannot pay for the 5000 of ball 4, so the tap must end in a toast with the balance
    // and the offer unchanged.
    Tap(BallRow(*shop, 4)->buyButton);
    EXPECT_EQ(phone->toasts, std::vector<std::string>{"No enough coins"});
    EXPECT_EQ(CurrencyManager::CoinCount(), 500);
    EXPECT_EQ(Offer(*BallRow(*shop, 4)), "5000");

    // Returning to an owned ball has to take the mark off ball 7 as well. Counting the rows finds
    // a second "USING" that a look at row 1 alone would miss.
    Tap(BallRow(*shop, 1)->useButton);
    EXPECT_EQ(ShopManager::GetUsingBall(), 1);
    int using_ = 0;
    for (const auto& row : shop->ShopBallItems) using_ += Offer(*row) == "USING" ? 1 : 0;
    EXPECT_EQ(using_, 1);
    EXPECT_EQ(Offer(*BallRow(*shop, 7)), "USE");
}

TEST_F(ShopTest, OnlyTheAnswerForThePackUnderWayGrantsItsCoins) {
    const int before = CurrencyManager::CoinCount();
    ShopDialog* shop = Shop(1);
    Tap(PackRow(*shop, "coin_pack_10")->buyButton);
    EXPECT_EQ(phone->buys, std::vector<std::string>{"coin_pack_10"});
    EXPECT_TRUE(phone->HasEvent("coin", "shop_coin", "6000"));

    // Both answers name a pack that is not being bought, so neither coins nor a failure toast may
    // follow. Two seconds is longer than a real credit takes, as the steps below show.
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentSuccess, std::string("coin_pack_5"));
    Reg::EventDispatcher.DispatchEventWith(AppEventType::PaymentFailed, std::string("coin_pack_5"));
    Seconds(2.0);
    EXPECT_EQ(shop->willAddCoins(), 0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before);
    EXPECT_TRUE(phone->toasts.empty());

    PaymentController::PaymentSuccess("coin_pack_10");
    // The repeat comes before any frame has run. The pending amount must stay 6000 rather than
    // grow to 12000.
    PaymentController::PaymentSuccess("coin_pack_10");
    EXPECT_EQ(shop->willAddCoins(), 6000);
    ShopCoinElement* bought = PackRow(*shop, "coin_pack_10");
    EXPECT_EQ(shop->coinItemImage.get(), bought->coinImage.get()) << "the coins fly from the pack bought";
    // The sprite is measured before time moves on, while it is still at its starting point over
    // the pack's image.
    const engine::GameObject* first = shop->coinAnimContainer->children().front();
    const engine::Vec3 from = bought->coinImage->transform().position();
    EXPECT_NEAR(first->transform().position().y, from.y, 1.0f);
    EXPECT_NEAR(first->transform().position().x, from.x, 1.0f);
    // The two steps bracket the credit: nothing after 0.7 s, the full 6000 after 1.0 s.
    Seconds(0.7);
    EXPECT_EQ(CurrencyManager::CoinCount(), before) << "added part-way through the flight";
    Seconds(0.3);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 6000);
    Seconds(6.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 6000) << "a repeated answer grants once";

    // This purchase starts from itemButton instead of buyButton. The toast shows that it really
    // was under way, since the failure for another pack above produced none.
    Tap(PackRow(*shop, "coin_pack_2")->itemButton);
    PaymentController::PaymentFailure("coin_pack_2");
    EXPECT_EQ(phone->toasts, std::vector<std::string>{"Pay Failed"});
    Seconds(2.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 6000);
}

TEST_F(ShopTest, ClosingRightAfterAPurchaseAddsThePackOnce) {
    struct Case {
        const char* name;
        double closeAt;
        bool byBackKey;
    };
    // With the credit falling between 0.7 s and 1.0 s, the first two cases close while 2800 coins
    // are still pending and the third closes after they were added. Closing must pay what is
    // pending, yet not pay again.
    const Case cases[] = {{"at once", 0.0, false}, {"before the credit", 0.5, true}, {"after the credit", 1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = CurrencyManager::CoinCount();
        ShopDialog* shop = Shop(1);
        Tap(PackRow(*shop, "coin_pack_5")->buyButton);
        PaymentController::PaymentSuccess("coin_pack_5");
        Seconds(c.closeAt);
        if (c.byBackKey) {
            Back();
        } else {
            Tap(shop->backButton);
        }
        EXPECT_EQ(CurrencyManager::CoinCount(), before + 2800);
        // Gives an animation that outlived the dialog time to credit the pack a second time.
        Seconds(2.0);
        EXPECT_EQ(CurrencyManager::CoinCount(), before + 2800);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
    }
}

TEST_F(ShopTest, ARewardedShopVideoGrantsOneHundredCoinsInTwentySprites) {
    const int before = CurrencyManager::CoinCount();
    ShopDialog* shop = Shop(1);
    EXPECT_EQ(phone->loads, std::vector<int>{AdViewIDConstants::ShopVideo}) << "no video loaded: the shop asks for one";
    EXPECT_FALSE(shop->watchVideoBtn2->interactable);
    EXPECT_TRUE(Visible(shop->watchVideoLoaing));
    EXPECT_FALSE(Visible(shop->watchVideoFlag));

    // The video is made ready before the event goes out, so a listener that asks the platform
    // about it gets yes.
    phone->readyVideos.insert(AdViewIDConstants::ShopVideo);
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShopVideoLoaded);
    EXPECT_TRUE(shop->watchVideoBtn2->interactable);
    EXPECT_FALSE(Visible(shop->watchVideoLoaing));
    Tap(shop->watchVideoBtn2);
    EXPECT_EQ(phone->shows, std::vector<int>{AdViewIDConstants::ShopVideo});

    // The reward comes before the close, and the pair together pays 100 coins, shown as 20
    // sprites.
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShopVideoRewarded);
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShopVideoClosed);
    EXPECT_EQ(shop->coinAnimContainer->children().size(), 20u);
    EXPECT_EQ(shop->coinItemImage.get(), shop->videoCoinImage.get());
    Seconds(1.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 100);

    // This close has no reward before it, so it also proves that the earlier reward was used up
    // and not kept for the next video.
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShopVideoClosed);
    Seconds(7.0);
    EXPECT_EQ(CurrencyManager::CoinCount(), before + 100) << "a video closed without its reward pays nothing";
    EXPECT_TRUE(shop->coinAnimContainer->children().empty()) << "every coin has landed";
}

}  // namespace
}  // namespace tamblin
