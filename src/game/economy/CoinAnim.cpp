/*
 * Shows a won amount on a text widget, either at once or counting up on real time. SetCoins stores
 * the target and starts the count; Update advances it each frame.
 */
#include "game/economy/CoinAnim.h"

#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/Formatter.h"

namespace tamblin {

void CoinAnim::Awake() {
    if (!countText) countText = GetComponent<engine::Text>();
}

void CoinAnim::SetCoins(int coins, bool animated) {
    numCoins = coins;
    lastTime_ = engine::Time::realtimeSinceStartup();
    UpdateCoinCount(animated);
}

void CoinAnim::UpdateCoinCount(bool animated) {
    // Set copies the duration into its countdown, so the duration has to be assigned first.
    counter_.set_duration(animationDuration);
    counter_.Set(numCoins, animated);
    Show();
}

void CoinAnim::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (counter_.running()) {
        counter_.Advance(now - lastTime_, numCoins);
        Show();
    }
    lastTime_ = now;
}

void CoinAnim::Show() {
    if (countText) countText->text = Formatter::FormatInkVolume(counter_.shown(), false);
}

}  // namespace tamblin
