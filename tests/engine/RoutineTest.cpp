/*
 * Runs coroutines on a component and checks when they resume and what ends them. The host's
 * routines write to its log as they get past their waits, the tests step the world a fixed number
 * of frames, and the log then shows how far a routine came. The world's routine count shows
 * whether ended routines were removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::World;

class Host : public Component {
public:
    std::vector<std::string> log;

    // The number after @ is the frame in which the routine got past the wait. The end-of-frame
    // wait resumes within frame 2, then two waits of 30 frames each lead to 32 and 62.
    Routine Waits() {
        log.push_back("start@" + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame{};
        log.push_back("next@" + std::to_string(engine::Time::frameCount()));
        co_await engine::EndOfFrame{};
        log.push_back("end@" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitSeconds{0.5};
        log.push_back("game@" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitRealSeconds{0.5};
        log.push_back("real@" + std::to_string(engine::Time::frameCount()));
    }

    Routine Child() {
        co_await engine::NextFrame{};
        log.push_back("child");
    }
    // The parent resumes after the child has run to its end, so "child" is logged first.
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
    // Has no end of its own, so it runs until something outside ends it: StopRoutine, deactivation
    // or the loss of its host.
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            log.push_back("tick");
        }
    }
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
};

TEST(RoutineTest, WaitsForFramesEndOfFrameAndTime) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    world.RunFrames(1);
    host->StartRoutine(host->Waits());
    world.RunFrames(70);
    // Started in frame 1; 0.5 s of game time is 30 frames at 1/60 s.
    EXPECT_EQ(host->log, (std::vector<std::string>{"start@1", "next@2", "end@2", "game@32", "real@62"}));
}

TEST(RoutineTest, GameTimeStandsStillAtTimeScaleZeroButRealTimeRuns) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    world.clock().SetTimeScale(0);
    // Started before the first frame, so both frame waits are over in frame 1, one earlier than in
    // the test above.
    host->StartRoutine(host->Waits());
    world.RunFrames(100);
    EXPECT_EQ(host->log.back(), "end@1") << "the game-time wait never ends while time stands still";
    world.clock().SetTimeScale(1);
    world.RunFrames(31);
    EXPECT_EQ(host->log.back(), "game@131");
}

TEST(RoutineTest, ParentWaitsForItsChild) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    host->StartRoutine(host->Parent());
    world.RunFrames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "parent"}));
}

TEST(RoutineTest, DiesWithItsHost) {
    World world;
    auto* go = world.CreateGameObject("h");
    auto* host = go->AddComponent<Host>();
    host->StartRoutine(host->Forever());
    world.RunFrames(3);
    EXPECT_EQ(host->log.size(), 3u);
    world.Destroy(go);
    world.RunFrames(3);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(RoutineTest, StopsWhenItsObjectIsDeactivatedAndCanBeStopped) {
    World world;
    auto* go = world.CreateGameObject("h");
    auto* host = go->AddComponent<Host>();
    host->StartRoutine(host->Forever());
    go->SetActive(false);
    world.RunFrames(2);
    EXPECT_TRUE(host->log.empty());

    // Reactivation must not revive the first routine: two running ones would log two ticks in the
    // next frame, not one.
    go->SetActive(true);
    auto handle = host->StartRoutine(host->Forever());
    world.RunFrames(1);
    host->StopRoutine(handle);
    world.RunFrames(2);
    EXPECT_EQ(host->log.size(), 1u);
}

TEST(RoutineTest, AFailingRoutineIsDroppedAndTheWorldGoesOn) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    host->StartRoutine(host->Throws());
    world.RunFrames(3);
    EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
