#pragma once
// The target marker over the goal: disappears when the ball reaches the goal. Nothing happens when the ball fails.

#include "engine/core/Object.h"
#include "engine/core/Component.h"
#include "game/core/AppEvent.h"

namespace engine {
class Animator;
}

namespace tamblin {

class Targeter final : public engine::Component {
public:
    static constexpr const char* kTrigger = "Disappear";

    engine::Ref<engine::Animator> animator;  // the object's own animator when unset

    void Awake() override;
    void OnDestroy() override;

    void OnShowCoinWinHandler(AppEvent<>& evt);
    void OnShowCoinFailHandler(AppEvent<>& evt);
};

}  // namespace tamblin
