/*
 * Moves a shown number linearly to its target by closing, each frame, the fraction dt / time left
 * of the gap.
 */
#include "game/economy/CoinCountUp.h"

#include <cmath>

namespace tamblin {

void CoinCountUp::Set(int target, bool animated) {
    if (!animated || target < shown_) {
        shown_ = target;
        countDownTime_ = 0.0f;
        return;
    }
    countDownTime_ = duration_;
}

void CoinCountUp::Advance(float dt, int target) {
    if (countDownTime_ <= 0.0f) return;
    const float before = countDownTime_;
    countDownTime_ = before - dt;
    if (countDownTime_ <= 0.0f) {
        shown_ = target;
        return;
    }
    const double gap = static_cast<double>(target) - shown_;
    // From 0 to 100 in 0.5 s with dt 0.125: 0.125 / 0.5 * 100 = 25, then 0.125 / 0.375 * 75 = 25.
    // The last step sets the target itself, which absorbs truncation.
    shown_ += static_cast<int>(std::trunc(dt / before * gap));
}

}  // namespace tamblin
