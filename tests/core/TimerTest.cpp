/*
 * Checks when Timer::Schedule runs a callback and which component carries the task. The delay
 * counts game time, so a time scale of 0 holds a task back, and a task ends with its host. Without
 * a live host the MiscManager instance takes over, and without that nothing is scheduled. Time
 * moves only in RunFrames, at 60 frames a second, and the fixture's runs counts the callbacks.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/MiscManager.h"
#include "game/core/Timer.h"

#include <gtest/gtest.h>

namespace tamblin {
namespace {

class Host : public engine::Component {};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        misc = world.CreateGameObject("MiscManager")->AddComponent<MiscManager>();
        host = world.CreateGameObject("Controller")->AddComponent<Host>();
    }
    std::function<void()> Count() {
        return [this] { ++runs; };
    }

    engine::World world;
    MiscManager* misc = nullptr;
    Host* host = nullptr;
    int runs = 0;
};

TEST_F(TimerTest, WaitsInGameTimeAndStandsStillWhileTheTimeScaleIsZero) {
    EXPECT_TRUE(Timer::Schedule(0.5f, Count(), host));
    world.RunFrames(20);  // 1/3 s
    world.clock().SetTimeScale(0.0);
    // On real time the task would be long due: 20 + 120 frames against the 30 that make 0.5 s.
    world.RunFrames(120);
    EXPECT_EQ(runs, 0);

    world.clock().SetTimeScale(1.0);
    world.RunFrames(8);  // 28 frames of game time: still short of 0.5 s
    EXPECT_EQ(runs, 0);
    // Brings game time to 20 + 8 + 4 = 32 frames, past the 30 needed. The 60 frames after that
    // show that the task does not repeat.
    world.RunFrames(4);
    EXPECT_EQ(runs, 1);
    world.RunFrames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ZeroDelayRunsOnTheNextFrame) {
    Timer::Schedule(0.0f, Count(), host);
    // Even with no delay the callback does not run inside Schedule itself.
    EXPECT_EQ(runs, 0);
    world.RunFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, TaskDiesWithItsHost) {
    Timer::Schedule(0.1f, Count(), host);
    // The host goes before the 6 frames of the delay are over.
    world.Destroy(&host->gameObject());
    world.RunFrames(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, MissingOrDestroyedHostFallsBackToMiscManager) {
    // The Ref turns false once its component is destroyed, so it can be passed on as a dead host.
    engine::Ref<engine::Component> gone(host);
    world.DestroyImmediate(&host->gameObject());
    ASSERT_FALSE(gone);

    Timer::Schedule(0.1f, Count(), gone);
    Timer::Schedule(0.1f, Count());
    Host* dying = world.CreateGameObject("Dying")->AddComponent<Host>();
    // Destroy, unlike DestroyImmediate, leaves the pointer usable for the call below, yet a host
    // marked this way must already count as gone.
    world.Destroy(dying);
    Timer::Schedule(0.1f, Count(), dying);
    world.RunFrames(10);

    // One run each for the dead Ref, the absent host and the dying host.
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, NoHostAtAllIsLoggedAndSchedulesNothing) {
    world.DestroyImmediate(&misc->gameObject());
    engine::LogCapture log;
    EXPECT_FALSE(Timer::Schedule(0.1f, Count()));
    EXPECT_TRUE(log.Contains("no host"));
    world.RunFrames(10);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, InstanceIsTheNewestAndNeverADestroyedOne) {
    EXPECT_EQ(MiscManager::Instance(), misc);
    auto* newer = world.CreateGameObject("Second")->AddComponent<MiscManager>();
    EXPECT_EQ(MiscManager::Instance(), newer);
    world.DestroyImmediate(&newer->gameObject());
    // The older manager is still alive but does not take the place back.
    EXPECT_EQ(MiscManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tamblin
