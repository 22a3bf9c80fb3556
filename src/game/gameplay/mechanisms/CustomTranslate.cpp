#include "game/gameplay/mechanisms/CustomTranslate.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/mechanisms/AxisTranslate.h"

namespace tamblin {

void CustomTranslate::Awake() {
    body_ = AxisTranslate::BodyOf(*this, "CustomTranslate");
    xDistance = end.x - start.x;
    yDistance = end.y - start.y;
    flag = std::abs(xDistance) >= std::abs(yDistance) ? 0 : 1;
    float length = std::sqrt(xDistance * xDistance + yDistance * yDistance);
    if (length == 0.0f) {
        // Nowhere to go: the body stays where it is rather than taking a velocity of 0 / 0.
        engine::Log::Error("CustomTranslate on '{0}' has the same start and end", gameObject().name);
        xSpeed = ySpeed = 0.0f;
        return;
    }
    xSpeed = speed / length * xDistance;
    ySpeed = speed / length * yDistance;
}

void CustomTranslate::FixedUpdate() {
    engine::Vec3 at = transform().position();
    float position = flag == 0 ? at.x : at.y;
    float distance = flag == 0 ? xDistance : yDistance;
    float from = flag == 0 ? start.x : start.y;
    float to = flag == 0 ? end.x : end.y;
    // Seen along the axis, +1 runs up it and -1 down it; `forward` is the way from start to end.
    float forward = distance >= 0.0f ? 1.0f : -1.0f;
    direction = forward * AxisTranslate::Turn(position, std::min(from, to), std::max(from, to), direction * forward);
    if (body_) body_->SetVelocity({xSpeed * direction, ySpeed * direction});
}

}  // namespace tamblin
