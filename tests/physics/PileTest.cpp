/*
 * Checks the PhysicsPile scene in two ways: by whole headless game runs, compared through the
 * state hash in their result, and by a world inside the test process whose bodies are looked at
 * directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "support/GameRun.h"

namespace {

using tamblin::testing::GameRun;

// The result line of a headless run of the pile.
nlohmann::json RunPile(int frames) {
    GameRun run = tamblin::testing::RunHeadless({"--scene", "PhysicsPile", "--frames", std::to_string(frames)});
    EXPECT_TRUE(tamblin::testing::Succeeded(run)) << frames << " frames";
    return run.result;
}

TEST(PhysicsPile, HeadlessRunsRepeatBitForBit) {
    // The run of zero frames is the baseline: without it, a pile that never moved would also give
    // equal hashes.
    nlohmann::json start = RunPile(0);
    nlohmann::json first = RunPile(600);
    nlohmann::json second = RunPile(600);
    // Has to stop the test, as operator[] on a json without the key adds a null, and two nulls
    // compare equal.
    ASSERT_TRUE(first.contains("state_hash")) << first.dump();
    EXPECT_EQ(first["frames"], 600);
    EXPECT_EQ(first["state_hash"], second["state_hash"]);
    EXPECT_NE(first["state_hash"], start["state_hash"]) << "the bodies did not move";
}

TEST(PhysicsPile, SettlesInsideItsWalls) {
    engine::RegisterEngineComponents();
    engine::World world;
    ASSERT_TRUE(world.scenes().LoadScene("PhysicsPile"));
    // Guards the loop below, which would pass with no bodies at all.
    ASSERT_EQ(world.physics().bodyCount(), 50u);
    world.RunFrames(600);
    for (auto* body : world.FindObjectsOfType<engine::Rigidbody2D>()) {
        engine::Vec2 p = body->transform().position().xy();
        EXPECT_GT(p.y, -3.5f) << body->gameObject().name << " went through the floor";
        EXPECT_GT(p.x, -5.5f) << body->gameObject().name;
        EXPECT_LT(p.x, 6.0f) << body->gameObject().name;
        EXPECT_LT(p.y, 4.0f) << body->gameObject().name << " is still high up";
    }
}

}  // namespace
