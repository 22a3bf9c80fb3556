#pragma once
// The platform of a desktop run: the desktop host behind AndroidAPI, installed as the game's one
// platform interface (Reg::PlatformAPI) for as long as this object lives, with its pieces on screen.

#include <memory>

#include "host/DesktopHost.h"
#include "host/HostOverlayView.h"

namespace tamblin {
class AndroidAPI;
}

namespace tamblin::host {

class DesktopPlatform {
public:
    // Creates the host in `world` (which must outlive this object), stores the platform interface
    // in the registry and initialises it.
    DesktopPlatform(engine::World& world, HostOptions options);
    // Takes the platform interface out of the registry again, if it is still this one.
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    DesktopHost& host() { return *host_; }
    HostOverlayView& view() { return *view_; }

private:
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<HostOverlayView> view_;
    std::shared_ptr<AndroidAPI> api_;
};

}  // namespace tamblin::host
