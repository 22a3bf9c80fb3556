#pragma once
// A counter that counts up to a number of its own (an amount won) rather than the balance.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/CoinCountUp.h"

namespace engine {
class Text;
}

namespace tamblin {

class CoinAnim : public engine::Component {
public:
    engine::Ref<engine::Text> countText;  // when unset, the text widget on the same object
    float animationDuration = 0.5f;
    int numCoins = 0;

    void Awake() override;
    void Update() override;

    void SetCoins(int coins, bool animated);
    void UpdateCoinCount(bool animated);
    int shown() const { return counter_.shown(); }

private:
    void Show();

    CoinCountUp counter_;
    float lastTime_ = 0.0f;
};

}  // namespace tamblin
