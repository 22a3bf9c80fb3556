#include "host/FrameTimer.h"

#include <algorithm>

namespace tamblin::host {

void FrameTimer::After(int frames, std::function<void()> action) {
    pending_.push_back({std::max(frames, 1), std::move(action)});
}

void FrameTimer::Tick() {
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->action));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // An action may schedule more; those wait for a later tick.
    for (auto& action : due) action();
}

}  // namespace tamblin::host
