#pragma once
// The desktop's rewarded video: a full-screen stand-in with a countdown and a skip button. It
// answers loads a moment later and reports rewarded (only when watched to the end) and closed,
// pausing the replay recorder while it is on screen.

#include <optional>
#include <set>

#include "host/FrameTimer.h"
#include "host/HostMessages.h"
#include "host/HostOptions.h"

namespace tamblin::host {

class AdStandIn {
public:
    static constexpr int LoadFrames = 30;

    struct Showing {
        int viewId;
        int framesLeft;
        int totalFrames;
    };

    AdStandIn(const HostOptions& options, HostSend send);

    void Load(int viewId);
    // Shows the stand-in, or reports a failure when it is not loaded or another one is on screen.
    void Show(int viewId);
    // Every id starts loaded; a showing uses it up until the next load completes.
    bool IsLoaded(int viewId) const;
    // The skip button: closes at once without reward.
    void Skip();
    void Tick();

    const std::optional<Showing>& showing() const { return showing_; }
    // Whole seconds left on the countdown, at 60 frames a second.
    int SecondsLeft() const;

private:
    void Finish(bool rewarded);
    void Send(const char* method, int viewId);

    int showFrames_;
    bool skipAtEnd_;
    HostSend send_;
    FrameTimer loads_;
    std::set<int> usedUp_;
    std::optional<Showing> showing_;
};

}  // namespace tamblin::host
