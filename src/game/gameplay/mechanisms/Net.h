#pragma once
// A net: a mesh sprite framed by four border sprites, which it fits to its sides when it starts.
// Lines cannot be drawn through a collider tagged "Net" even when it is a trigger.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace tamblin {

class Net final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> myRenderer;  // the mesh; the object's own when unset
    // Each border keeps its own sprite width and takes its side's length as its sprite height, so
    // the top and bottom borders lie turned a quarter round.
    engine::Ref<engine::SpriteRenderer> topRenderer;
    engine::Ref<engine::SpriteRenderer> bottomRenderer;
    engine::Ref<engine::SpriteRenderer> leftRenderer;
    engine::Ref<engine::SpriteRenderer> rightRenderer;

    void Awake() override;
    void Start() override;
};

}  // namespace tamblin
