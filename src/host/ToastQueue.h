#pragma once
// Toasts on the desktop: short texts shown one after another near the bottom of the screen,
// over everything, for about two seconds each.

#include <deque>
#include <string>

namespace tamblin::host {

class ToastQueue {
public:
    static constexpr int ShowFrames = 120;

    void Show(std::string text);
    void Tick();
    // The toast on screen now, or nullptr.
    const std::string* Current() const { return texts_.empty() ? nullptr : &texts_.front(); }
    std::size_t Count() const { return texts_.size(); }

private:
    std::deque<std::string> texts_;
    int shownFrames_ = 0;
};

}  // namespace tamblin::host
