/*
 * Builds tweens that drive a transform's scale, position or rotation in world or local space. Each
 * function pairs a getter with a setter on the same property and hands them on with the end value,
 * using the game object as target. The closures hold a plain pointer to the transform. Rotations
 * and paths build their own core and launch it, since they need a start resolver or a list of
 * points.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenTo.h"

namespace engine {

namespace {

// The tween is tied to the game object that owns the transform, not to the transform itself.
Object* TargetOf(Transform& t) { return &t.gameObject(); }

// Moves the start by whole turns so that the way to the end is at most half a turn; the end stays
// exactly as asked.
void ShortestWay(float& start, float& end) {
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction is
    // enough. From 350 to 10 it is -340, which becomes 20, and the start moves to -10.
    float delta = std::fmod(end - start, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // Including -180 here makes an exact half turn go the positive way whichever end it starts
    // from.
    if (delta <= -180.0f) delta += 360.0f;
    start = end - delta;
}

Tween Rotation(Transform& t, float to, double duration, RotateMode mode, bool local) {
    Transform* tr = &t;
    // One core serves both spaces; the flag is captured so that reading and writing use the same
    // one.
    auto core = std::make_shared<detail::ValueTween<float>>(
        [tr, local] { return local ? tr->localRotation() : tr->rotation(); },
        [tr, local](float d) { local ? tr->SetLocalRotation(d) : tr->SetRotation(d); }, to, duration);
    // Without the resolver the plain difference is travelled: 350 to 10 turns back through 340
    // degrees. It is set before Launch because the core is moved away there.
    if (mode == RotateMode::Shortest) core->SetResolver(ShortestWay);
    return Launch(std::move(core), TargetOf(t));
}

}  // namespace

Tween TweenScale(Transform& t, Vec3 to, double duration) {
    Transform* tr = &t;
    return TweenTo(TargetOf(t), [tr] { return tr->localScale(); }, [tr](Vec3 s) { tr->SetLocalScale(s); }, to,
                   duration);
}

// Sets z as well as x and y to the given factor.
Tween TweenScale(Transform& t, float to, double duration) { return TweenScale(t, Vec3{to, to, to}, duration); }

Tween TweenMove(Transform& t, Vec3 to, double duration) {
    Transform* tr = &t;
    return TweenTo(TargetOf(t), [tr] { return tr->position(); }, [tr](Vec3 p) { tr->SetPosition(p); }, to,
                   duration);
}

Tween TweenMoveX(Transform& t, float to, double duration) {
    Transform* tr = &t;
    return TweenTo(
        TargetOf(t), [tr] { return tr->position().x; },
        [tr](float x) {
            // The position is read again at each step and only x is replaced, so a y tween or
            // other code can move the same transform at the same time.
            Vec3 p = tr->position();
            p.x = x;
            tr->SetPosition(p);
        },
        to, duration);
}

Tween TweenMoveY(Transform& t, float to, double duration) {
    Transform* tr = &t;
    return TweenTo(
        TargetOf(t), [tr] { return tr->position().y; },
        [tr](float y) {
            // Keeps the current x and z, so this can run beside TweenMoveX.
            Vec3 p = tr->position();
            p.y = y;
            tr->SetPosition(p);
        },
        to, duration);
}

// The end is in local space, so the motion is carried along when a parent moves.
Tween TweenLocalMove(Transform& t, Vec3 to, double duration) {
    Transform* tr = &t;
    return TweenTo(TargetOf(t), [tr] { return tr->localPosition(); }, [tr](Vec3 p) { tr->SetLocalPosition(p); },
                   to, duration);
}

Tween TweenLocalMoveX(Transform& t, float to, double duration) {
    Transform* tr = &t;
    return TweenTo(
        TargetOf(t), [tr] { return tr->localPosition().x; },
        [tr](float x) {
            // Reads and writes the local position only; mixing in the world position would shift
            // the other axes under a parent.
            Vec3 p = tr->localPosition();
            p.x = x;
            tr->SetLocalPosition(p);
        },
        to, duration);
}

Tween TweenLocalMoveY(Transform& t, float to, double duration) {
    Transform* tr = &t;
    return TweenTo(
        TargetOf(t), [tr] { return tr->localPosition().y; },
        [tr](float y) {
            // The same read, replace and write as for x, leaving local x and z to others.
            Vec3 p = tr->localPosition();
            p.y = y;
            tr->SetLocalPosition(p);
        },
        to, duration);
}

Tween TweenRotate(Transform& t, float to, double duration, RotateMode mode) {
    return Rotation(t, to, duration, mode, false);
}

Tween TweenLocalRotate(Transform& t, float to, double duration, RotateMode mode) {
    return Rotation(t, to, duration, mode, true);
}

// The points are world positions and leave out the start, which the path reads when it begins. The
// list is moved into the core.
Tween TweenPath(Transform& t, std::vector<Vec3> points, double duration) {
    Transform* tr = &t;
    return Launch(std::make_shared<detail::PathTween>([tr] { return tr->position(); },
                                                      [tr](Vec3 p) { tr->SetPosition(p); }, std::move(points),
                                                      duration),
                  TargetOf(t));
}

// The points are local positions, and so is the start the path adds, so the whole path follows the
// parent.
Tween TweenLocalPath(Transform& t, std::vector<Vec3> points, double duration) {
    Transform* tr = &t;
    return Launch(std::make_shared<detail::PathTween>([tr] { return tr->localPosition(); },
                                                      [tr](Vec3 p) { tr->SetLocalPosition(p); }, std::move(points),
                                                      duration),
                  TargetOf(t));
}

}  // namespace engine
