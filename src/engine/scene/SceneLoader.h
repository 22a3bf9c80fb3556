#pragma once
// Loads scenes (JSON assets "Scenes/NAME") by name as the only scene: every object that is not
// persistent goes, the new scene's objects come. An asynchronous load reads the file on the
// frame after the request and swaps the scene on the frame after that.

#include <memory>
#include <string>

namespace engine {

class World;

struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;  // 0 requested, 0.9 read, 1 done
    bool isDone = false;
    bool failed = false;  // the scene could not be read; the old scene stays
};

class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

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
    bool Swap(const std::string& name, const std::string& text);

    World& world_;
    std::string activeScene_;
    std::shared_ptr<SceneLoad> pending_;
    std::string pendingText_;
};

}  // namespace engine
