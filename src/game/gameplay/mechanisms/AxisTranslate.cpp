/*
 * Each physics step picks a direction from the world position and drives the body by velocity
 * along one axis, holding the other axis at zero. The turn rule and body lookup are static and
 * take all they need as arguments, so a mover outside this class can use them too.
 */
#include "game/gameplay/mechanisms/AxisTranslate.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace tamblin {

float AxisTranslate::Turn(float at, float low, float high, float direction) {
    if (at <= low) return 1.0f;
    if (at >= high) return -1.0f;
    return direction;
}

engine::Rigidbody2D* AxisTranslate::BodyOf(const engine::Component& mover, const char* kind) {
    auto* body = mover.GetComponent<engine::Rigidbody2D>();
    if (!body) engine::Log::Error("{0} on '{1}' has no body to move", kind, mover.gameObject().name);
    return body;
}

void AxisTranslate::Awake() { body_ = BodyOf(*this, kind_); }

void AxisTranslate::FixedUpdate() {
    engine::Vec3 at = transform().position();
    // With bounds 0 and 4, a mover at 4.1 gets -1 and keeps it between the bounds until it is at 0
    // or below.
    direction = Turn(vertical_ ? at.y : at.x, min, max, direction);
    if (!body_) return;
    float v = speed * direction;
    body_->SetVelocity(vertical_ ? engine::Vec2{0.0f, v} : engine::Vec2{v, 0.0f});
}

}  // namespace tamblin
