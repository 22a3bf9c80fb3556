#pragma once
// The number a coin counter shows while it follows its target: a decrease shows at once, an
// increase counts up over a fixed time, each frame closing its share of the gap still open.

namespace tamblin {

class CoinCountUp {
public:
    explicit CoinCountUp(float duration = 0.5f) : duration_(duration) {}

    // Shows `target` at once, or starts (or restarts) a count-up toward it when it is higher.
    void Set(int target, bool animated);
    // Advances a running count-up by `dt` seconds of real time toward `target`.
    void Advance(float dt, int target);

    int shown() const { return shown_; }
    bool running() const { return countDownTime_ > 0.0f; }
    float duration() const { return duration_; }
    void set_duration(float duration) { duration_ = duration; }

private:
    float duration_;
    float countDownTime_ = 0.0f;
    int shown_ = 0;
};

}  // namespace tamblin
