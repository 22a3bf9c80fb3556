#pragma once
// What the desktop host puts on screen over the game, as state and button actions: toasts, the
// stand-in video, the purchase dialog, the rating prompt and the solution sheet. Drawing reads it.

#include <functional>
#include <string>

#include "host/AdStandIn.h"
#include "host/HostMessages.h"
#include "host/HostOptions.h"
#include "host/PurchaseDialog.h"
#include "host/RatingPrompt.h"
#include "host/SolutionSheet.h"
#include "host/ToastQueue.h"

namespace tamblin::host {

class HostOverlay {
public:
    HostOverlay(const HostOptions& options, HostSend send, std::function<void(const std::string&)> bought)
        : ad(options, send), purchase(options, send, std::move(bought)) {}

    // One frame: toasts and the stand-in count down, pending answers are given.
    void Tick() {
        toasts.Tick();
        ad.Tick();
        purchase.Tick();
    }

    ToastQueue toasts;
    AdStandIn ad;
    PurchaseDialog purchase;
    RatingPrompt rating;
    SolutionSheet sheet;
};

}  // namespace tamblin::host
