#pragma once
// Actions of the desktop host that happen a number of frames later (an ad that finishes loading,
// an upload that completes), counted in frames so headless runs repeat exactly.

#include <functional>
#include <vector>

namespace tamblin::host {

class FrameTimer {
public:
    // Runs `action` on the `frames`-th Tick from now (at least the next one).
    void After(int frames, std::function<void()> action);
    // Advances one frame; due actions run in the order they were scheduled.
    void Tick();
    bool idle() const { return pending_.empty(); }

private:
    struct Pending {
        int framesLeft;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
};

}  // namespace tamblin::host
