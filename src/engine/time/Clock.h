#pragma once
// The world's time: scaled and unscaled frame deltas, the time scale, and the fixed physics step.

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kFixedDeltaTime = 1.0 / 60.0;

    // Starts a frame that lasted `unscaledDelta` seconds of real time.
    void BeginFrame(double unscaledDelta);

    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }                  // game time since start-up
    double unscaledTime() const { return unscaledTime_; }  // real time since start-up
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    uint64_t frameCount() const { return frameCount_; }

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    uint64_t frameCount_ = 0;
};

// The current world's clock, for code that has no world at hand.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
    static uint64_t frameCount();
};

}  // namespace engine
