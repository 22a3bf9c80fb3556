#pragma once
// A piece of the goal that plays one animator trigger when the ball reaches the goal and does
// nothing when it fails. The goal gate and the target marker are such pieces.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AppEvent.h"

namespace engine {
class Animator;
}

namespace tamblin {

class TriggerOnWin : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // the object's own animator when unset

    void Awake() override;
    void OnDestroy() override;

    void OnShowCoinWinHandler(AppEvent<>& evt);
    void OnShowCoinFailHandler(AppEvent<>& evt);

protected:
    explicit TriggerOnWin(const char* trigger) : trigger_(trigger) {}

private:
    const char* trigger_;
};

}  // namespace tamblin
