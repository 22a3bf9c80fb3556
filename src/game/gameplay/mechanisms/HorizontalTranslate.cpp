/*
 * Each physics step takes a direction from the world x position and sets a velocity along x, with
 * none along y.
 */
#include "game/gameplay/mechanisms/HorizontalTranslate.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/mechanisms/ShuttleStep.h"

namespace tamblin {

void HorizontalTranslate::Awake() { body_ = shuttle::BodyOf(*this, "HorizontalTranslate"); }

void HorizontalTranslate::FixedUpdate() {
    direction = shuttle::Turn(transform().position().x, min, max, direction);
    if (body_) body_->SetVelocity({speed * direction, 0.0f});
}

}  // namespace tamblin
