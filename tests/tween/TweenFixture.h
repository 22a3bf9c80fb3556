#pragma once
// A world that advances 1/60 s a frame, and linear float tweens of plain variables.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenTo.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    // A linear tween of `value` to `to`.
    static engine::Tween Linear(float& value, float to, double duration, engine::Object* target = nullptr) {
        float* v = &value;
        return engine::TweenTo(target, [v] { return *v; }, [v](float x) { *v = x; }, to, duration)
            .SetEase(engine::Ease::Linear);
    }
    static constexpr int FramesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
    void Frames(int n) { world.RunFrames(n); }
    void Seconds(double s) {
        if (std::abs(s * 60.0 - FramesFor(s)) > 1e-6) ADD_FAILURE() << s << " s is not a whole number of frames";
        world.RunFrames(FramesFor(s));
    }
    double Now() { return world.clock().unscaledTime(); }

    engine::World world;
    std::vector<std::string> log;
};

}  // namespace tweentest
