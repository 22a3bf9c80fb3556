/*
 * Sets the process up in a fixed order: platform interface, then template objects, then the cached
 * save folders. The platform comes first so that the objects made from the templates can already
 * find it in Reg.
 */
#include "game/shell/DontDestroyLoader.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Reg.h"
#include "game/shell/AndroidAPI.h"
#include "game/shell/Application.h"
#include "game/shell/DefaultAPI.h"
#include "game/shell/GamePlatformInfo.h"

namespace tamblin {

namespace {

// The interface over the bridge; without a bridge, the one a host program installed, else the
// off-device answers. A new interface is initialised here.
void InstallPlatform(AndroidBridge* bridge) {
    // A bridge replaces an interface that is already installed; only without a bridge is the
    // installed one kept.
    if (bridge) {
        Reg::PlatformAPI = std::make_shared<AndroidAPI>(*bridge, GamePlatformInfo());
    } else if (!Reg::PlatformAPI) {
        Reg::PlatformAPI = std::make_shared<DefaultAPI>();
    } else {
        // A host's own interface is left as it is; initialising it is up to the host.
        return;
    }
    Reg::PlatformAPI->Initialize();
}

}  // namespace

void DontDestroyLoader::Awake() {
    engine::World& world = gameObject().world();
    if (isLoaded_) {
        world.Destroy(&gameObject());
        return;
    }
    isLoaded_ = true;
    Application::SetTargetFrameRate(60);
    InstallPlatform(bridge_);
    for (const std::string& path : templates) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(path);
        if (!copy) {
            engine::Log::Error("Process object '{0}' cannot be made", path);
            // One missing prefab is logged and skipped, so the remaining templates are still made.
            continue;
        }
        copy->SetPersistent(true);
    }
    // Both folders are read once here; a later change on the platform side does not reach these
    // copies.
    Reg::imgSavedPath = Reg::PlatformAPI->GetImageSavePath();
    Reg::videoSavedPath = Reg::PlatformAPI->GetVideoSavePath();
}

}  // namespace tamblin
