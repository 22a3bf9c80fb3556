#pragma once
// Tweens of a transform: scale, position (world or local, all axes or one), rotation about z, and a
// move along a path. Each is tied to the transform's game object and dies with it; KillTweens on
// that game object stops them.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Shortest,  // the short way round: from 350 to 10 degrees turns 20 degrees
    AsGiven,   // the numbers as they are: from 350 to 10 degrees turns back 340 degrees
};

Tween TweenScale(Transform& transform, Vec3 to, double duration);
Tween TweenScale(Transform& transform, float to, double duration);  // all three axes

Tween TweenMove(Transform& transform, Vec3 to, double duration);  // world position
Tween TweenMoveX(Transform& transform, float to, double duration);
Tween TweenMoveY(Transform& transform, float to, double duration);
Tween TweenLocalMove(Transform& transform, Vec3 to, double duration);
Tween TweenLocalMoveX(Transform& transform, float to, double duration);
Tween TweenLocalMoveY(Transform& transform, float to, double duration);

// Degrees about z.
Tween TweenRotate(Transform& transform, float to, double duration, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Transform& transform, float to, double duration, RotateMode mode = RotateMode::Shortest);

// Straight from the position where the tween starts through each point in turn, at an even speed.
Tween TweenPath(Transform& transform, std::vector<Vec3> points, double duration);  // world space
Tween TweenLocalPath(Transform& transform, std::vector<Vec3> points, double duration);

}  // namespace engine
