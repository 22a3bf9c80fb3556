#pragma once
// A coin counter: shows the balance on a text widget and follows every change of it, jumping down
// and counting up (CoinCountUp) on real time, so that it also runs while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AppEvent.h"
#include "game/economy/CoinCountUp.h"

namespace engine {
class Text;
}

namespace tamblin {

class CoinUpdater : public engine::Component {
public:
    // The counter's text; when unset, the text widget on the same object.
    engine::Ref<engine::Text> countText;
    float animationDuration = 0.5f;

    void Awake() override;
    void Start() override { SetCoins(); }
    void Update() override;
    void OnDestroy() override;

    // Shows the balance at once and starts following it.
    void SetCoins();
    void UpdateCoinCount(bool animated);
    void OnCoinCountChanged(AppEvent<int>& evt);
    int shown() const { return counter_.shown(); }

private:
    void Show();

    CoinCountUp counter_;
    float lastTime_ = 0.0f;
    bool listening_ = false;
};

}  // namespace tamblin
