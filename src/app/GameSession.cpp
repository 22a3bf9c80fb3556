#include "app/GameSession.h"

#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneLoader.h"

namespace tamblin::app {

GameSession::GameSession(AppOptions options) : options_(std::move(options)) {}

GameSession::~GameSession() = default;

bool GameSession::Open(std::string& error) {
    if (!options_.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options_.dataDir);
    std::string scene = options_.scene.empty() ? std::string("Home") : options_.scene;
    if (!engine::SceneLoader::SceneExists(scene)) {
        error = "unknown scene '" + scene + "'";
        return false;
    }
    std::optional<engine::InputScript> script;
    if (!options_.inputFile.empty()) {
        script = engine::InputScript::Load(options_.inputFile, error);
        if (!script) return false;
    }
    world_ = std::make_unique<engine::World>();
    host::HostOptions hostOptions = options_.host;
    hostOptions.headless = options_.headless;
    platform_ = std::make_unique<host::DesktopPlatform>(*world_, std::move(hostOptions));
    if (script) script->PlayInto(*world_);
    if (!options_.recordInputFile.empty()) recorder_ = std::make_unique<engine::InputRecorder>(*world_);
    if (!world_->scenes().LoadScene(scene)) {
        error = "scene '" + scene + "' cannot be loaded";
        return false;
    }
    return true;
}

int GameSession::RunHeadless() {
    world_->RunFrames(options_.frames);
    if (!FinishRecording()) return 1;
    std::cout << ResultLine() << std::endl;
    return 0;
}

bool GameSession::FinishRecording() {
    if (!recorder_) return true;
    if (recorder_->script().Save(options_.recordInputFile)) return true;
    engine::Log::Error("Cannot write the input recording '{0}'", options_.recordInputFile);
    return false;
}

std::string GameSession::ResultLine() const {
    nlohmann::json result{
        {"scene", world_->scenes().activeSceneName()},
        {"frames", world_->clock().frameCount()},
        {"state_hash", fmt::format("{:016x}", world_->physics().StateHash())},
    };
    return result.dump();
}

}  // namespace tamblin::app
