#pragma once
// The lucky spin's states and results. Each result is a sector of the wheel: the multiplier it
// pays and the wheel's rotation (degrees) that puts the sector under the pointer.

namespace tamblin {

enum class LuckySpinState { Ready = 0, Stopping = 1, Claim = 2, Closed = 3 };

enum class LuckySpinResult { Coin30M = 0, Coin5M = 1, Coin10M = 2, Coin20M = 3, Coin5M_2 = 4, Coin10M_2 = 5 };

constexpr int Multiplier(LuckySpinResult result) {
    constexpr int multipliers[] = {30, 5, 10, 20, 5, 10};
    return multipliers[static_cast<int>(result)];
}

constexpr float SectorAngle(LuckySpinResult result) { return 60.0f * static_cast<float>(static_cast<int>(result)); }

}  // namespace tamblin
