#include <gtest/gtest.h>

#include "engine/core/PerWorld.h"
#include "engine/render/FrameDrawList.h"

namespace {

struct Counter {
    explicit Counter(engine::World&) {}
    int value = 0;
};

TEST(PerWorldTest, OneInstanceAWorldThatLastsUntilTheWorldGoes) {
    {
        engine::World world;
        engine::PerWorld<Counter>(world).value = 3;
        world.RunFrames(2);
        EXPECT_EQ(engine::PerWorld<Counter>(world).value, 3) << "the same instance on every call";

        engine::FrameDrawList(world).Add({});
        world.RunFrames(1);
        EXPECT_TRUE(engine::FrameDrawList(world).commands().empty()) << "emptied at the start of the frame";
    }
    engine::World next;
    EXPECT_EQ(engine::PerWorld<Counter>(next).value, 0) << "a new world starts fresh";
}

}  // namespace
