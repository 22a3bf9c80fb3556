#pragma once
// Shuttles its body left and right between the world x bounds `min` and `max` at `speed`,
// turning once it reaches or passes either bound.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace tamblin {

class HorizontalTranslate final : public engine::Component {
public:
    float speed = 5.0f;  // world units a second
    float max = 0.0f;
    float min = 0.0f;
    float direction = 1.0f;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace tamblin
