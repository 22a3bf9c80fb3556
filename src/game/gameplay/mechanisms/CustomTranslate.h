#pragma once
// Shuttles its body along the straight line from `start` to `end` and back at `speed`. Turns are
// judged on the axis along which the two ends lie further apart (`flag` 0: x, 1: y).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Rigidbody2D;
}

namespace tamblin {

class CustomTranslate final : public engine::Component {
public:
    float speed = 5.0f;  // world units a second
    engine::Vec2 start;
    engine::Vec2 end;
    float direction = 1.0f;
    // Worked out from the ends when created.
    int flag = 0;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;
    float xDistance = 0.0f;
    float yDistance = 0.0f;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace tamblin
