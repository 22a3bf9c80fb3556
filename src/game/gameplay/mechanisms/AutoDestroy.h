#pragma once
// Removes a passing effect: once its renderer has been seen and then no camera sees it any more
// (it has flown off the screen, or burnt out), the object is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

namespace tamblin {

class AutoDestroy final : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Renderer> renderer_;  // the object's own, else the first below it
    bool seen_ = false;
};

}  // namespace tamblin
