#pragma once
// The coins a dialog has shown as granted and not yet added to the balance, with the flights that
// add them part-way through. Close() stops the flights and adds what they had not yet added, so
// every coin shown is added exactly once, whichever way the dialog goes.

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/economy/CoinFlight.h"

namespace tamblin {

class CoinRewards {
public:
    // Coins shown as granted (willAddCoins).
    int pending() const { return pending_; }
    void Grant(int coins) { pending_ += coins; }
    void Clear() { pending_ = 0; }

    // Flies `coins` of the pending ones, adding them to the balance (with the collect sound) at
    // the settings' credit time. Without a source image or container nothing flies and the coins
    // wait for Close(). The returned flight is stopped by Close().
    engine::Sequence Fly(const CoinFlight::Settings& settings, const engine::GameObject* source,
                         engine::GameObject* container, const engine::Transform* target, int coins);
    // Stops every flight and adds whatever is still pending; later calls add nothing more.
    void Close();
    bool closed() const { return closed_; }
    std::size_t flights() const { return flights_.size(); }

private:
    int pending_ = 0;
    bool closed_ = false;
    std::vector<engine::Sequence> flights_;
};

}  // namespace tamblin
