#pragma once
// The goal: shakes when the ball reaches it. Nothing happens when the ball fails.

#include "engine/core/Object.h"
#include "engine/core/Component.h"
#include "game/core/AppEvent.h"

namespace engine {
class Animator;
}

namespace tamblin {

class GoalGate final : public engine::Component {
public:
    static constexpr const char* kTrigger = "Shake";

    engine::Ref<engine::Animator> animator;  // the object's own animator when unset

    void Awake() override;
    void OnDestroy() override;

    void OnShowCoinWinHandler(AppEvent<>& evt);
    void OnShowCoinFailHandler(AppEvent<>& evt);
};

}  // namespace tamblin
