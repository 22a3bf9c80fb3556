/*
 * Advances a world's clock frame by frame and offers the current world's values as floats, while
 * the sums themselves stay in double.
 */
#include "engine/time/Clock.h"

#include "engine/core/World.h"

namespace engine {

void Clock::BeginFrame(double unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    // Uses the scale set before this call; a later change counts from the next frame. At scale 0.5
    // a 0.02 s frame adds 0.01 to time_.
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

float Time::deltaTime() { return static_cast<float>(World::Current().clock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(World::Current().clock().unscaledDeltaTime()); }
float Time::time() { return static_cast<float>(World::Current().clock().time()); }
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime()); }
// Moves on in BeginFrame, so it stays constant within a frame.
float Time::realtimeSinceStartup() { return unscaledTime(); }
float Time::timeScale() { return static_cast<float>(World::Current().clock().timeScale()); }
void Time::SetTimeScale(float scale) { World::Current().clock().SetTimeScale(scale); }
uint64_t Time::frameCount() { return World::Current().clock().frameCount(); }

}  // namespace engine
