/*
 * On each physics step, picks the travel direction from the body's world height and the two
 * bounds, then sets a purely vertical velocity.
 */
#include "game/gameplay/mechanisms/VerticalTranslate.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/mechanisms/ShuttleStep.h"

namespace tamblin {

void VerticalTranslate::Awake() { body_ = shuttle::BodyOf(*this, "VerticalTranslate"); }

void VerticalTranslate::FixedUpdate() {
    direction = shuttle::Turn(transform().position().y, min, max, direction);
    if (body_) body_->SetVelocity({0.0f, speed * direction});
}

}  // namespace tamblin
