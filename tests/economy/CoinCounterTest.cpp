/*
 * Checks the counting rule by itself with hand-fed time steps, then the two components that show
 * it on a label. A rise takes half a second to count up and a fall shows at once. CoinUpdater
 * follows the coin balance, while CoinAnim counts to an amount it is given.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinAnim.h"
#include "game/economy/CoinCountUp.h"
#include "game/economy/CoinUpdater.h"
#include "game/economy/CurrencyManager.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

TEST(CoinCountUpTest, DecreasesJumpAndIncreasesCountUpToTheTargetInHalfASecond) {
    CoinCountUp counter;
    counter.Set(120, false);
    counter.Set(100, true);
    EXPECT_EQ(counter.shown(), 100) << "a decrease shows at once";
    EXPECT_FALSE(counter.running());

    counter.Set(150, true);
    EXPECT_EQ(counter.shown(), 100);
    // 0.125 s of 0.5 s is a quarter, and a quarter of the gap of 50 is 12.5, so 112.5 is cut to
    // 112.
    counter.Advance(0.125f, 150);
    EXPECT_EQ(counter.shown(), 112) << "a quarter of the time closes a quarter of the gap, truncated";
    // The step starts from the 112 shown, not from 100: 0.25 s of the remaining 0.375 s is two
    // thirds, and two thirds of 38 is about 25.3, which gives 137.
    counter.Advance(0.25f, 150);
    EXPECT_EQ(counter.shown(), 137) << "two thirds of the time left close two thirds of the gap left";
    counter.Advance(0.125f, 150);
    EXPECT_EQ(counter.shown(), 150);
    EXPECT_FALSE(counter.running());
}

TEST(CoinCountUpTest, ASecondIncreaseRestartsFromTheNumberShown) {
    CoinCountUp counter;
    counter.Set(0, false);
    counter.Set(100, true);
    counter.Advance(0.4f, 100);
    const int shown = counter.shown();
    EXPECT_EQ(shown, 80);

    counter.Set(200, true);  // restarts the 0.5 s
    counter.Advance(0.4f, 200);
    // From 80 the gap is 120, and 0.8 of it is 96, so 176 is expected.
    EXPECT_EQ(counter.shown(), shown + static_cast<int>(0.8 * (200 - shown)));
    counter.Advance(0.1f, 200);
    EXPECT_EQ(counter.shown(), 200);
}

class CoinCounterTest : public ProgressFixture {
protected:
    engine::Text* Label() {
        auto* go = world.CreateGameObject("Coins");
        return go->AddComponent<engine::Text>();
    }
    engine::World world;
};

TEST_F(CoinCounterTest, TheBalanceCounterFollowsChangesOnRealTime) {
    engine::Text* label = Label();
    auto* counter = label->gameObject().AddComponent<CoinUpdater>();
    world.RunFrames(1);
    EXPECT_EQ(label->text, "300");

    // 300 less 200 leaves 100, with no frame run before the label is read.
    CurrencyManager::SubCoin(200);
    EXPECT_EQ(label->text, "100") << "a decrease shows in the same call";

    world.clock().SetTimeScale(0.0);  // paused: the count-up still runs
    CurrencyManager::AddCoin(30);
    CurrencyManager::AddCoin(20);  // two increases in one frame end on the final balance
    // Six frames are about 0.1 s, so the number must be strictly between 100 and the final 150.
    world.RunFrames(6);
    EXPECT_GT(counter->shown(), 100);
    EXPECT_LT(counter->shown(), 150);
    world.RunFrames(26);  // past 0.5 s of real time
    EXPECT_EQ(label->text, "150");
}

TEST_F(CoinCounterTest, AnAmountCounterCountsToItsOwnNumber) {
    engine::Text* label = Label();
    auto* amount = label->gameObject().AddComponent<CoinAnim>();
    amount->SetCoins(20, false);
    EXPECT_EQ(label->text, "20");
    amount->SetCoins(120, true);
    // 32 frames are about 0.53 s, just past the end of the count.
    world.RunFrames(32);
    EXPECT_EQ(label->text, "120");
    CurrencyManager::AddCoin(5);
    EXPECT_EQ(label->text, "120") << "it does not follow the balance";
}

}  // namespace
}  // namespace tamblin
