/*
 * Turns a solution into queued touches, at most one at the start of a frame. The frame hook waits
 * for the level's scene, then counts frames and compares the count with the current stroke's start
 * to pick press, move or lift; Touch maps the point to the screen.
 */
#include "game/levels/SolutionPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"

namespace tamblin {

namespace {
constexpr int kFinger = 0;
}

SolutionPlayer::SolutionPlayer(engine::World& world, Solution solution)
    : world_(world), solution_(std::move(solution)), sceneName_(solution_.SceneName()) {
    // The hook holds `this`, so the destructor must remove it.
    hook_ = world_.AddFrameHook(engine::FramePhase::FrameStart, [this] { OnFrameStart(); });
}

SolutionPlayer::~SolutionPlayer() { world_.RemoveFrameHook(hook_); }

void SolutionPlayer::OnFrameStart() {
    if (!started_) {
        if (world_.scenes().activeSceneName() != sceneName_) return;
        started_ = true;
    }
    // The count goes on after the last stroke, so levelFrames() covers the whole play.
    const int frame = levelFrames_++;
    if (stroke_ >= solution_.strokes.size()) return;
    const SolutionStroke& stroke = solution_.strokes[stroke_];
    // With 3 points, step 0 presses, steps 1 and 2 move, and step 3 lifts at the last point.
    const int step = frame - stroke.frame;
    if (step < 0) return;
    if (step == 0) {
        Touch(engine::TouchPhase::Began, stroke.points.front());
    } else if (step < static_cast<int>(stroke.points.size())) {
        Touch(engine::TouchPhase::Moved, stroke.points[static_cast<size_t>(step)]);
    } else {
        Touch(engine::TouchPhase::Ended, stroke.points.back());
        ++stroke_;
    }
}

void SolutionPlayer::Touch(engine::TouchPhase phase, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("The solution of '{0}' has no camera to play through", sceneName_);
        return;
    }
    engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    world_.input().QueueTouch(kFinger, phase, {screen.x, screen.y});
}

}  // namespace tamblin
