/*
 * Checks the shop: the balls and coin packs on offer, buying and using balls, and what is kept
 * across restarts. Balls are paid from the CurrencyManager balance, which the tests set through
 * its stored preference. The table test clears the stored state for each case, plays a list of
 * steps and then compares balance, ball in use and owned balls. Ball 1 is free, owned from the
 * start, and the one to fall back on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ShopManager.h"
#include "levels/ProgressFixture.h"
#include "support/SourceTree.h"

namespace tamblin {
namespace {

using ShopManagerTest = ProgressFixture;

// Ownership is read from the catalogue rows the shop displays, so this also checks the isBought
// flag of each row.
std::set<int> OwnedBalls() {
    std::set<int> owned;
    for (const ShopBallCellInfo& ball : ShopManager::GetShopBallInfos()) {
        if (ball.isBought()) owned.insert(ball.id);
    }
    return owned;
}

TEST_F(ShopManagerTest, TheCataloguesInDisplayOrder) {
    std::vector<std::pair<int, int>> balls;
    for (const ShopBallCellInfo& ball : ShopManager::GetShopBallInfos()) balls.emplace_back(ball.id, ball.price);
    // The display order follows the price, not the id: ball 7 comes third and ball 3 after ball 8.
    EXPECT_EQ(balls, (std::vector<std::pair<int, int>>{
                         {1, 0}, {2, 1000}, {7, 1500}, {5, 2000}, {6, 2500}, {8, 2500}, {3, 3500}, {4, 5000}}));
    EXPECT_EQ(ShopManager::FindBall(7)->image(), "Image/Shop/ball_7");

    std::vector<std::string> packs;
    for (const ShopCoinItemInfo& pack : ShopManager::GetShopInfos()) {
        packs.push_back(pack.SkuInfo + " " + std::to_string(pack.Coin) + " " + pack.Image);
    }
    EXPECT_EQ(packs, (std::vector<std::string>{"coin_pack_2 1000 Image/Shop/coin_2", "coin_pack_5 2800 Image/Shop/coin_5",
                                               "coin_pack_10 6000 Image/Shop/coin_10",
                                               "coin_pack_20 13000 Image/Shop/coin_20"}));

    std::vector<std::string> pictures;
    for (const ShopBallCellInfo& ball : ShopManager::GetShopBallInfos()) pictures.push_back(ball.image());
    for (const ShopCoinItemInfo& pack : ShopManager::GetShopInfos()) pictures.push_back(pack.Image);
    for (const std::string& picture : pictures) {
        // Image paths carry neither the assets folder nor the extension; both are added here to
        // find the file in the source tree.
        EXPECT_TRUE(std::filesystem::exists(testing::SourcePath("assets/" + picture + ".png"))) << picture << " is shipped";
    }
}

// A step buys (positive id) or puts in use (negative id) a ball and expects that outcome.
struct Step {
    int ball;
    bool done;
};

// The steps run in order on one balance; the last three fields describe the state after the final
// step. The underscore in using_ is there because using is a keyword.
struct ShopCase {
    const char* name;
    int balance;
    std::vector<Step> steps;
    int balanceAfter;
    int using_;
    std::set<int> owned;
};

TEST_F(ShopManagerTest, BuyingAndUsingBalls) {
    // Buying also puts the ball in use, and a refused step changes neither coins nor ownership. In
    // "using a bought ball", 4000 - 1500 - 1000 leaves 1500; ball 2 is in use after the second
    // purchase, and step -7 then returns to ball 7 without charge.
    const std::vector<ShopCase> cases{
        {"a fresh install owns and uses ball 1", 300, {}, 300, 1, {1}},
        {"buying ball 7 for 1500 puts it in use", 2000, {{7, true}}, 500, 7, {1, 7}},
        {"the exact price is enough", 1500, {{7, true}}, 0, 7, {1, 7}},
        {"too few coins change nothing", 1499, {{7, false}}, 1499, 1, {1}},
        {"a bought ball is not paid twice", 5000, {{7, true}, {7, false}}, 3500, 7, {1, 7}},
        {"the free ball cannot be bought", 300, {{1, false}}, 300, 1, {1}},
        {"an unknown ball cannot be bought", 9000, {{9, false}}, 9000, 1, {1}},
        {"using a bought ball", 4000, {{7, true}, {2, true}, {-7, true}}, 1500, 7, {1, 2, 7}},
        {"back to the free ball", 2000, {{7, true}, {-1, true}}, 500, 1, {1, 7}},
        {"a ball not owned cannot be used", 300, {{-7, false}}, 300, 1, {1}},
    };
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored state is cleared and the manager reset before the case's balance is written,
        // so that neither coins nor balls from the case before carry over.
        CPlayerPrefs::DeleteAll();
        CurrencyManager::ResetForTests();
        CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, c.balance);
        for (const Step& step : c.steps) {
            // The sign of the id chooses the action: 7 buys ball 7, -7 puts it in use.
            const bool done = step.ball > 0 ? ShopManager::BuyBall(step.ball) : ShopManager::UseBall(-step.ball);
            EXPECT_EQ(done, step.done) << "ball " << step.ball;
        }
        EXPECT_EQ(CurrencyManager::CoinCount(), c.balanceAfter);
        EXPECT_EQ(ShopManager::GetUsingBall(), c.using_);
        EXPECT_EQ(OwnedBalls(), c.owned);
        int usingRows = 0;
        // Each true flag adds 1, so the sum exposes two rows in use as well as none.
        for (const ShopBallCellInfo& ball : ShopManager::GetShopBallInfos()) usingRows += ball.isUsing();
        EXPECT_EQ(usingRows, 1) << "exactly one ball is in use";
    }
}

TEST_F(ShopManagerTest, APurchaseLastsForTheInstall) {
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, 2000);
    ASSERT_TRUE(ShopManager::BuyBall(7));
    // What follows must come from the stored preferences: the ball, its use and the 2000 - 1500 =
    // 500 coins left.
    Restart();
    EXPECT_TRUE(ShopManager::IsBought(7));
    EXPECT_EQ(ShopManager::GetUsingBall(), 7);
    EXPECT_EQ(CurrencyManager::CoinCount(), 500);
    ASSERT_FALSE(platform->events.empty());
    // The event's label is the price paid, not the ball's id.
    EXPECT_EQ(platform->events.back().category + "/" + platform->events.back().action + "/" + platform->events.back().label,
              "coin/shop_ball/1500");
}

TEST_F(ShopManagerTest, AStoredBallInUseThatIsNotOwnedReadsAsTheFreeBall) {
    // 9, 0 and -3 are no ids in the catalogue, while 7 is in it but was not bought; each must read
    // as ball 1.
    for (int stored : {9, 0, -3, 7}) {
        CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_USDING_BALL, stored);
        EXPECT_EQ(ShopManager::GetUsingBall(), 1) << stored;
    }
}

}  // namespace
}  // namespace tamblin
