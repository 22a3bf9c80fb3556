/*
 * Checks how a coin reward is shown and paid: the number and timing of the flying sprites, then
 * the balance while flights run and after the close. The fixture builds a small scene with one
 * source coin in a container and a counter to fly to. A test grants coins, starts a flight,
 * advances the world by frames and compares the balance with the default start of 300.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"
#include "game/economy/CoinFlight.h"
#include "game/economy/CoinRewards.h"
#include "game/economy/CurrencyManager.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

TEST(CoinFlightTest, SpriteCountsAndStartTimesFollowTheDialogsSettings) {
    struct Case {
        const CoinFlight::Settings* settings;
        int coins, sprites;
        double lastStart;  // seconds after the first coin
    };
    const Case cases[] = {
        {&CoinFlight::ResultPage, 20, 5, 0.30},  {&CoinFlight::ResultPage, 150, 15, 3.15},
        {&CoinFlight::ResultPage, 1000, 20, 5.7}, {&CoinFlight::Shop, 100, 20, 5.7},
        {&CoinFlight::ChallengeResult, 3, 5, 0.5},
    };
    for (const Case& c : cases) {
        const int sprites = c.settings->spriteCount(c.coins);
        EXPECT_EQ(sprites, c.sprites) << c.coins;
        // StartOf takes a zero-based index, hence sprites - 1. The result page's values fit 0.015
        // * i * (i + 1): index 4 gives 0.30, 14 gives 3.15 and 19 gives 5.7, so the gaps between
        // coins widen.
        EXPECT_NEAR(CoinFlight::StartOf(*c.settings, sprites - 1), c.lastStart, 1e-9) << c.coins;
    }
}

class CoinRewardsTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Coins are copies of their source: it has to come from a description.
        engine::SceneBuilder builder(world);
        container = builder.Build({{"name", "Coins"}, {"children", {{{"name", "Coin"}}}}});
        target = builder.Build({{"name", "Counter"}, {"position", {2.0, 4.0}}});
        ASSERT_TRUE(builder.Finish());
        source = container->children().front();
    }
    // The coins in the air: the container's children other than the source still standing.
    int Clones() const {
        int n = 0;
        for (const engine::GameObject* child : container->children()) n += child != source && !child->isDestroying() ? 1 : 0;
        return n;
    }

    engine::World world;
    engine::GameObject *container = nullptr, *source = nullptr, *target = nullptr;
};

TEST_F(CoinRewardsTest, TwoFlightsCreditTheirOwnAmountsAtTheCreditTimeAndCloseAddsOnlyWhatIsLeft) {
    CoinRewards rewards;
    rewards.Grant(20);
    rewards.Fly(CoinFlight::ResultPage, source, container, &target->transform(), 20);
    world.RunFrames(1);
    // The five copies are there after one frame, although the last one starts only at 0.30 s.
    EXPECT_EQ(Clones(), 5);
    world.RunFrames(30);  // 0.5 s
    rewards.Grant(100);
    rewards.Fly(CoinFlight::ResultPage, source, container, &target->transform(), 100);
    // The first flight is now 51 frames old, 0.85 s, and the second only 20, about 0.33 s, so the
    // 20 is credited and the 100 is not.
    world.RunFrames(20);  // past 0.8 s into the first
    EXPECT_EQ(CurrencyManager::CoinCount(), 320) << "the first credit, while coins still fly";
    rewards.Close();
    EXPECT_EQ(CurrencyManager::CoinCount(), 420) << "the second, not yet credited, at close";
    // A second close, and two more seconds in which the stopped flight would have reached its
    // credit time, must not pay the 100 again.
    rewards.Close();
    world.RunFrames(120);
    EXPECT_EQ(CurrencyManager::CoinCount(), 420);
    EXPECT_EQ(Clones(), 0) << "stopped flights take their coins with them";
}

TEST_F(CoinRewardsTest, WithoutASourceNothingFliesAndTheCloseAddsTheCoins) {
    CoinRewards rewards;
    rewards.Grant(30);
    // A flight that cannot start leaves its grant pending, so the 30 coins are paid at Close
    // instead of being lost.
    EXPECT_FALSE(rewards.Fly(CoinFlight::WelcomeBack, nullptr, container, &target->transform(), 30));
    world.RunFrames(120);
    EXPECT_EQ(CurrencyManager::CoinCount(), 300);
    rewards.Close();
    EXPECT_EQ(CurrencyManager::CoinCount(), 330);
}

}  // namespace
}  // namespace tamblin
