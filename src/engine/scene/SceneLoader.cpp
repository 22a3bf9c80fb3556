#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/serialization/JsonText.h"

namespace engine {

using nlohmann::json;

namespace {
std::string ScenePath(const std::string& name) { return "Scenes/" + name; }
}  // namespace

bool SceneLoader::SceneExists(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && Resources::Exists(ScenePath(name));
}

bool SceneLoader::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '{0}' does not exist", name);
        return false;
    }
    auto text = Resources::LoadText(ScenePath(name));
    return text && Swap(name, *text);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& name) {
    pending_ = std::make_shared<SceneLoad>();
    pending_->sceneName = name;
    pendingText_.clear();
    return pending_;
}

void SceneLoader::Advance() {
    if (!pending_) return;
    std::shared_ptr<SceneLoad> load = pending_;
    if (load->progress < 0.9f) {
        auto text = SceneExists(load->sceneName) ? Resources::LoadText(ScenePath(load->sceneName)) : std::nullopt;
        if (!text) {
            Log::Error("Scene '{0}' does not exist", load->sceneName);
            load->failed = load->isDone = true;
            pending_.reset();
            return;
        }
        pendingText_ = std::move(*text);
        load->progress = 0.9f;
        return;
    }
    pending_.reset();
    load->failed = !Swap(load->sceneName, pendingText_);
    pendingText_.clear();
    load->progress = 1.0f;
    load->isDone = true;
}

bool SceneLoader::Swap(const std::string& name, const std::string& text) {
    json scene = JsonText::Parse(text).value_or(json());
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        Log::Error("Scene '{0}' is not a scene (a JSON object with an \"objects\" list)", name);
        return false;
    }
    for (GameObject* root : world_.RootObjects()) {
        if (!root->persistent()) world_.DestroyImmediate(root);
    }
    activeScene_ = name;
    SceneBuilder builder(world_);
    for (const json& object : scene["objects"]) builder.Build(object);
    if (!builder.Finish()) Log::Warning("Scene '{0}' loaded with errors", name);
    return true;
}

}  // namespace engine
