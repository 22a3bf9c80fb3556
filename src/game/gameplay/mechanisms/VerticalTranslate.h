#pragma once
// Shuttles its body up and down between the world y bounds `min` and `max` at `speed`, turning
// once it reaches or passes either bound.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace tamblin {

class VerticalTranslate final : public engine::Component {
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
