#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneLoader.h"

namespace {

// The last line the headless game prints, parsed.
nlohmann::json RunHeadless(int frames) {
    std::string command = std::string(TAMBLIN_BINARY) + " --headless --scene PhysicsPile --frames " +
                          std::to_string(frames) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string line, last;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) {
        line += buffer.data();
        if (line.empty() || line.back() != '\n') continue;  // a longer line goes on
        if (line.size() > 1) last = line;
        line.clear();
    }
    return nlohmann::json::parse(last, nullptr, false);
}

TEST(PhysicsPile, HeadlessRunsRepeatBitForBit) {
    nlohmann::json start = RunHeadless(0);
    nlohmann::json first = RunHeadless(600);
    nlohmann::json second = RunHeadless(600);
    ASSERT_TRUE(first.contains("state_hash")) << first.dump();
    EXPECT_EQ(first["frames"], 600);
    EXPECT_EQ(first["state_hash"], second["state_hash"]);
    EXPECT_NE(first["state_hash"], start["state_hash"]) << "the bodies did not move";
}

TEST(PhysicsPile, SettlesInsideItsWalls) {
    engine::World world;
    ASSERT_TRUE(world.scenes().LoadScene("PhysicsPile"));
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
