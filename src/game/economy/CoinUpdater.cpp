/*
 * Keeps a text widget in step with the coin balance. SetCoins shows the balance and subscribes to
 * its change event; each event starts a count-up or a jump, and Update carries a running count
 * forward.
 */
#include "game/economy/CoinUpdater.h"

#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventListener.h"
#include "game/core/Formatter.h"
#include "game/core/Reg.h"
#include "game/economy/CurrencyManager.h"

namespace tamblin {

namespace {

// Adding and removing each build a new listener, so both must use this same object and method
// pair.
AppEventListener<AppEvent<int>> Listener(CoinUpdater* updater) {
    return AppEventListener<AppEvent<int>>(updater, &CoinUpdater::OnCoinCountChanged);
}

}  // namespace

void CoinUpdater::Awake() {
    if (!countText) countText = GetComponent<engine::Text>();
}

void CoinUpdater::SetCoins() {
    counter_.set_duration(animationDuration);
    lastTime_ = engine::Time::realtimeSinceStartup();
    UpdateCoinCount(false);
    // Start calls SetCoins and others may call it again; the flag keeps the subscription single.
    if (!listening_) {
        Reg::EventDispatcher.AddEventListener(AppEventType::CoinCountChanged, Listener(this));
        listening_ = true;
    }
}

void CoinUpdater::OnDestroy() {
    if (listening_) Reg::EventDispatcher.RemoveEventListener(AppEventType::CoinCountChanged, Listener(this));
    listening_ = false;
}

// The event only signals a change; the amount is read from CurrencyManager.
void CoinUpdater::OnCoinCountChanged(AppEvent<int>& /*evt*/) { UpdateCoinCount(true); }

void CoinUpdater::UpdateCoinCount(bool animated) {
    counter_.Set(CurrencyManager::CoinCount(), animated);
    Show();
}

void CoinUpdater::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (counter_.running()) {
        // The balance is read anew each frame, so a change during the count moves its target.
        counter_.Advance(now - lastTime_, CurrencyManager::CoinCount());
        Show();
    }
    // Updated while idle too, so a count begun by an event does not jump by the idle time.
    lastTime_ = now;
}

void CoinUpdater::Show() {
    if (countText) countText->text = Formatter::FormatInkVolume(counter_.shown(), false);
}

}  // namespace tamblin
