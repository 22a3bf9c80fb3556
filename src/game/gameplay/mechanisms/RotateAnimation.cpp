/*
 * Adds each frame's share of the turn to the local rotation, so the rate does not depend on the
 * frame rate.
 */
#include "game/gameplay/mechanisms/RotateAnimation.h"

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

namespace tamblin {

void RotateAnimation::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + speed * engine::Time::unscaledDeltaTime());
}

}  // namespace tamblin
