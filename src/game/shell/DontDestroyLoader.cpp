#include "game/shell/DontDestroyLoader.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefabs.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/shell/AndroidAPI.h"
#include "game/shell/Application.h"
#include "game/shell/DefaultAPI.h"

namespace tamblin {

namespace {

std::shared_ptr<IPlatformAPI> MakePlatform(AndroidBridge* bridge) {
    if (!bridge) return std::make_shared<DefaultAPI>();
    PlatformGameInfo game;
    game.currentLevel = [] { return GameRecord::CurrentLevel(); };
    game.coinCount = [] { return CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 0); };
    game.levelIdOf = [](int order) { return GameRecord::GetRealLevelId(order); };
    return std::make_shared<AndroidAPI>(*bridge, std::move(game));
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
    Reg::PlatformAPI = MakePlatform(bridge_);
    Reg::PlatformAPI->Initialize();
    for (const std::string& path : templates) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(path);
        if (!copy) {
            engine::Log::Error("Process object '{0}' cannot be made", path);
            continue;
        }
        copy->SetPersistent(true);
    }
    Reg::imgSavedPath = Reg::PlatformAPI->GetImageSavePath();
    Reg::videoSavedPath = Reg::PlatformAPI->GetVideoSavePath();
}

}  // namespace tamblin
