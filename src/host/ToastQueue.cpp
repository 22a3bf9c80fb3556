/*
 * Each toast leaves on its 120th tick, and the counter restarts for the next.
 */
#include "host/ToastQueue.h"

namespace tamblin::host {

void ToastQueue::Show(std::string text) { texts_.push_back(std::move(text)); }

void ToastQueue::Tick() {
    if (texts_.empty()) return;
    if (++shownFrames_ < ShowFrames) return;
    texts_.pop_front();
    shownFrames_ = 0;
}

}  // namespace tamblin::host
