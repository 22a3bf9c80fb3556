/*
 * Keeps the pending amount in step with the balance: a flight moves its coins from one to the
 * other when its credit step runs, and Close moves the remainder.
 */
#include "game/economy/CoinRewards.h"

#include "engine/core/GameObject.h"
#include "game/economy/CurrencyManager.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

engine::Sequence CoinRewards::Fly(const CoinFlight::Settings& settings, const engine::GameObject* source,
                                  engine::GameObject* container, const engine::Transform* target, int coins) {
    if (closed_ || !source || !container || !target || coins <= 0) return {};
    engine::Sequence flight = CoinFlight::Fly(settings, *source, *container, *target, coins, [this, coins, sound = settings.collectSound] {
        // Lowered before AddCoin, so a Close() reached from inside that call would not add these
        // coins again.
        pending_ -= coins;
        CurrencyManager::AddCoin(coins);
        if (sound) SoundHelper::Collect();
    });
    flights_.push_back(flight);
    return flight;
}

void CoinRewards::Close() {
    if (closed_) return;
    closed_ = true;
    // Killed before the remainder is paid, since a credit step running later would add its coins
    // twice.
    for (engine::Sequence& flight : flights_) flight.Kill();
    flights_.clear();
    if (pending_ > 0) CurrencyManager::AddCoin(pending_);
    pending_ = 0;
}

}  // namespace tamblin
