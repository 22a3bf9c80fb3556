#include "host/DesktopPlatform.h"

#include "game/core/Reg.h"
#include "game/shell/AndroidAPI.h"
#include "game/shell/GamePlatformInfo.h"

namespace tamblin::host {

DesktopPlatform::DesktopPlatform(engine::World& world, HostOptions options)
    : host_(std::make_unique<DesktopHost>(world, std::move(options))),
      view_(std::make_unique<HostOverlayView>(world, host_->overlay())),
      api_(std::make_shared<AndroidAPI>(*host_, GamePlatformInfo())) {
    Reg::PlatformAPI = api_;
    api_->Initialize();
}

DesktopPlatform::~DesktopPlatform() {
    // The game reaches the interface through the registry at each call and keeps no copy of it.
    if (Reg::PlatformAPI == api_) Reg::PlatformAPI.reset();
}

}  // namespace tamblin::host
