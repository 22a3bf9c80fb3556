#pragma once
// The desktop's rating prompt: a small in-game prompt offered once a run, after a few wins.

namespace tamblin::host {

class RatingPrompt {
public:
    static constexpr int WinsBeforePrompt = 3;

    void RecordWin() { ++wins_; }
    // Shows the prompt when enough wins were recorded and it has not been shown in this run.
    bool ShowIfNecessary();
    bool visible() const { return visible_; }
    // The prompt's two buttons.
    void Rate();
    void Later();

private:
    int wins_ = 0;
    bool shown_ = false;
    bool visible_ = false;
};

}  // namespace tamblin::host
