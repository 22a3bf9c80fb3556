/*
 * Checks how long state tied to a World lives: lookups on one world share an instance, the next
 * world starts from zero, and draw commands last until the next frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/PerWorld.h"
#include "engine/render/FrameDrawList.h"

using namespace engine;

namespace {
struct Counter {
    explicit Counter(World&) {}
    int value = 0;
};
}  // namespace

TEST(PerWorldTest, OneInstanceForTheWorldsLifeAndAFreshOneForTheNextWorld) {
    auto world = std::make_unique<World>();
    PerWorld<Counter>(*world).value = 7;
    world->RunFrames(2);
    EXPECT_EQ(PerWorld<Counter>(*world).value, 7);
    EXPECT_EQ(&PerWorld<Counter>(*world), &PerWorld<Counter>(*world));
    // The first world is gone before the next is built, so a 7 below would mean state outlived its
    // world.
    world.reset();

    World next;
    EXPECT_EQ(PerWorld<Counter>(next).value, 0);
}

TEST(PerWorldTest, FrameDrawListKeepsTheFramesCommandsUntilTheNextFrame) {
    World world;
    world.AddFrameHook(FramePhase::Render, [&] { FrameDrawList(world).Add(DrawCommand{}); });
    world.RunFrames(1);
    EXPECT_EQ(FrameDrawList(world).commands().size(), 1u);
    world.RunFrames(1);
    EXPECT_EQ(FrameDrawList(world).commands().size(), 1u);
}
