/*
 * Replaces the current scene in two stages: Read fetches and checks a description without touching
 * the world, then Swap destroys the roots that are not persistent and builds the new objects.
 * LoadScene runs both at once; LoadSceneAsync only records a request, which Advance carries
 * through one stage per call. A failed read therefore leaves the old scene in place.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/serialization/JsonText.h"

namespace engine {

using nlohmann::json;

namespace {

std::shared_ptr<const SceneSource> g_source;

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

}  // namespace

void SceneLoader::SetSource(std::shared_ptr<const SceneSource> source) { g_source = std::move(source); }

bool SceneLoader::SceneExists(const std::string& name) {
    // A name is one entry directly under "Scenes/", so a slash is refused.
    if (name.empty() || name.find('/') != std::string::npos) return false;
    if (g_source && g_source->Makes(name)) return true;
    return Resources::Exists(ScenePath(name));
}

std::optional<json> SceneLoader::Read(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '{0}' does not exist", name);
        return std::nullopt;
    }
    std::optional<json> scene;
    if (g_source && g_source->Makes(name)) {
        scene = g_source->Make(name);
        if (!scene) return std::nullopt;
    } else if (auto text = Resources::LoadText(ScenePath(name))) {
        // A failed parse becomes a discarded value, so the check below logs it along with other
        // malformed scenes.
        scene = JsonText::Parse(*text).value_or(json(json::value_t::discarded));
    } else {
        return std::nullopt;
    }
    if (scene->is_discarded() || !scene->is_object() || !scene->contains("objects") || !(*scene)["objects"].is_array()) {
        Log::Error("Scene '{0}' is not a scene (a JSON object with an \"objects\" list)", name);
        return std::nullopt;
    }
    return scene;
}

bool SceneLoader::LoadScene(const std::string& name) {
    auto scene = Read(name);
    if (!scene) return false;
    Swap(name, *scene);
    return true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& name) {
    pending_ = std::make_shared<SceneLoad>();
    pending_->sceneName = name;
    // A description already read belongs to the replaced request.
    pendingScene_ = nullptr;
    return pending_;
}

void SceneLoader::Advance() {
    if (!pending_) return;
    std::shared_ptr<SceneLoad> load = pending_;
    // progress doubles as the state: below 0.9 the scene is still to be read, at 0.9 it waits in
    // pendingScene_.
    if (load->progress < 0.9f) {
        auto scene = Read(load->sceneName);
        if (!scene) {
            load->failed = load->isDone = true;
            pending_.reset();
            return;
        }
        pendingScene_ = std::move(*scene);
        load->progress = 0.9f;
        return;
    }
    // Cleared before Swap because waking components may request another load; clearing afterwards
    // would drop that request.
    pending_.reset();
    json scene = std::move(pendingScene_);
    pendingScene_ = nullptr;
    Swap(load->sceneName, scene);
    load->progress = 1.0f;
    load->isDone = true;
}

void SceneLoader::Swap(const std::string& name, const json& scene) {
    // A root's OnDestroy may destroy other roots (a rope takes its line object with it): hold them
    // by handles, which read empty once their object is gone.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : world_.RootObjects()) roots.emplace_back(root);
    for (const Ref<GameObject>& root : roots) {
        if (root && !root->persistent()) world_.DestroyImmediate(root.get());
    }
    // Set between teardown and building: OnDestroy code still sees the old name, Awake code the
    // new one.
    activeScene_ = name;
    SceneBuilder builder(world_);
    for (const json& object : scene["objects"]) builder.Build(object);
    if (!builder.Finish()) Log::Warning("Scene '{0}' loaded with errors", name);
}

}  // namespace engine
