/*
 * Runs one video at a time from showing to close, driven by Tick. Show marks the id as used up and
 * starts the countdown; the end of the countdown or Skip goes through Finish, which reports back
 * over send_.
 */
#include "host/AdStandIn.h"

#include <string>

#include "engine/log/Log.h"

namespace tamblin::host {

AdStandIn::AdStandIn(const HostOptions& options, HostSend send)
    : showFrames_(options.adFrames), skipAtEnd_(options.adSkip), send_(std::move(send)) {}

void AdStandIn::Send(const char* method, int viewId) { send_(AdBridgeObject, method, std::to_string(viewId)); }

void AdStandIn::Load(int viewId) {
    loads_.After(LoadFrames, [this, viewId] {
        usedUp_.erase(viewId);
        Send("OnAdLoaded", viewId);
    });
}

bool AdStandIn::IsLoaded(int viewId) const {
    return !usedUp_.contains(viewId) && !(showing_ && showing_->viewId == viewId);
}

void AdStandIn::Show(int viewId) {
    if (showing_ || !IsLoaded(viewId)) {
        engine::Log::Warning("Stand-in video {0} cannot be shown now", viewId);
        Send("OnAdFailure", viewId);
        return;
    }
    usedUp_.insert(viewId);
    showing_ = Showing{viewId, showFrames_, showFrames_};
    engine::Log::Info("Stand-in video {0} shown", viewId);
    // The stand-in is drawn on the game's own screen: keep it out of the player's replay.
    send_(AdBridgeObject, "PauseRecord", "");
}

void AdStandIn::Skip() {
    if (showing_) Finish(false);
}

void AdStandIn::Tick() {
    loads_.Tick();
    if (showing_ && --showing_->framesLeft <= 0) Finish(!skipAtEnd_);
}

// Rounds up, so the countdown reads 1 until the last frame: 61 frames give 2, while 60 and 1 both
// give 1.
int AdStandIn::SecondsLeft() const { return showing_ ? (showing_->framesLeft + 59) / 60 : 0; }

void AdStandIn::Finish(bool rewarded) {
    // Copied out first, because reset() destroys the Showing that holds it. The messages below
    // still need the id.
    int viewId = showing_->viewId;
    showing_.reset();
    engine::Log::Info("Stand-in video {0} closed {1}", viewId, rewarded ? "with reward" : "without reward");
    if (rewarded) Send("OnAdRewarded", viewId);
    Send("OnAdClosed", viewId);
    send_(AdBridgeObject, "ResumeRecord", "");
}

}  // namespace tamblin::host
