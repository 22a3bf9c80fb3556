#pragma once
// Loads scenes by name as the only scene: every object that is not persistent goes, the new
// scene's objects come. A scene is the JSON asset "Scenes/NAME", unless the scene source (set by
// the program) makes that name itself. An asynchronous load reads the scene on the frame after the
// request and swaps it in on the frame after that.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class World;

struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;  // 0 requested, 0.9 read, 1 done
    bool isDone = false;
    bool failed = false;  // the scene could not be read; the old scene stays
};

// Scenes that are not files of their own (put together from other assets, say).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Whether this source makes the scene `name`; when not, the loader reads "Scenes/NAME".
    virtual bool Makes(const std::string& name) const = 0;
    // The scene's description ({"objects": [...]}), or nothing when it cannot be made (the source
    // logs why).
    virtual std::optional<nlohmann::json> Make(const std::string& name) const = 0;
};

class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    // The one scene source of the process; null for none.
    static void SetSource(std::shared_ptr<const SceneSource> source);

    static bool SceneExists(const std::string& name);
    // Loads at once; false (logged, old scene kept) when the scene cannot be read.
    bool LoadScene(const std::string& name);
    // Starts a load over frames; a newer request replaces one not yet begun.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    bool isLoading() const { return static_cast<bool>(pending_); }
    const std::string& activeSceneName() const { return activeScene_; }

    // Moves a pending load along; the world calls it every frame.
    void Advance();

private:
    // The scene's description, or nothing (logged) when it does not exist or is not a scene.
    static std::optional<nlohmann::json> Read(const std::string& name);
    void Swap(const std::string& name, const nlohmann::json& scene);

    World& world_;
    std::string activeScene_;
    std::shared_ptr<SceneLoad> pending_;
    nlohmann::json pendingScene_;
};

}  // namespace engine
