#pragma once
// A device and a world for scene-flow tests: the shipped scenes and transitions copied to an
// asset folder of the test's own, tiny scenes added to order, a platform that answers launches and
// records tracked behaviour, and a persistent scene manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/EngineComponents.h"
#include "game/levels/ChallengeRecord.h"
#include "game/shell/Application.h"
#include "game/shell/DontDestroyLoader.h"
#include "game/shell/SceneBaseController.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellComponents.h"
#include "levels/ProgressFixture.h"

namespace tamblin {

// A screen with nothing but the base behaviour, counting what the scene manager does to it.
class ProbeController : public SceneBaseController {
public:
    static inline int disposed = 0;
    void Dispose() override { ++disposed; }
};

class ShellPlatform : public RecordingPlatform {
public:
    std::vector<std::pair<std::string, std::string>> tracked;
    std::string launchedFrom;  // "hint", "threestar", "loginreward", "challenge", "playagain" or empty
    int recommendLevel = 1;

    void TrackUserBehavior(const std::string& view, const std::string& eventname) override {
        tracked.emplace_back(view, eventname);
    }
    bool IsFromHintVideoNotify() override { return launchedFrom == "hint"; }
    bool IsFromThreestarNotify() override { return launchedFrom == "threestar"; }
    bool IsFromLoginRewardNotify() override { return launchedFrom == "loginreward"; }
    bool IsFromChallengeNotify() override { return launchedFrom == "challenge"; }
    bool IsFromPlayAgainNotify() override { return launchedFrom == "playagain"; }
    int GetRecommendLevel() override { return recommendLevel; }
};

class SceneFlowFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        shell = std::make_shared<ShellPlatform>();
        platform = shell;
        Reg::PlatformAPI = shell;
        assets = dataDir / "assets";
        std::filesystem::create_directories(assets);
        for (const char* folder : {"Scenes", "Transitions", "Prefabs", "Config"}) {
            std::filesystem::copy(engine::Resources::Root() / folder, assets / folder,
                                  std::filesystem::copy_options::recursive);
        }
        engine::Resources::SetRoot(assets);
        engine::RegisterEngineComponents();
        ShellComponents::Register();
        engine::ComponentRegistry::Register<ProbeController>("ProbeController");
        ProbeController::disposed = 0;
        NewWorld();
    }

    void TearDown() override {
        world.reset();
        engine::Resources::SetRoot({});
        ProgressFixture::TearDown();
    }

    // A fresh world holding only a persistent scene manager (unless told otherwise).
    void NewWorld(bool withManager = true) {
        world.reset();
        world = std::make_unique<engine::World>();
        manager = nullptr;
        if (!withManager) return;
        engine::GameObject* object = world->CreateGameObject("SceneManager");
        object->SetPersistent(true);
        manager = object->AddComponent<SceneManager>();
    }

    // A scene whose only object carries a probe controller.
    void WriteProbeScene(const std::string& name) {
        std::ofstream(assets / "Scenes" / (name + ".json"))
            << R"({"objects": [{"name": "Screen", "components": [{"type": "ProbeController"}]}]})";
    }

    // Loads a scene at once and lets its controller start.
    void Show(const std::string& name) {
        ASSERT_TRUE(world->scenes().LoadScene(name)) << name;
        world->RunFrames(1);
    }

    // Runs frames until no load is in progress; the number of frames run.
    int RunUntilIdle(int limit = 120) {
        int frames = 0;
        while (manager->IsSceneLoading() && frames < limit) {
            world->RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(manager->IsSceneLoading()) << "still loading " << manager->currentSceneName.value_or("");
        return frames;
    }

    std::string ActiveScene() const { return world->scenes().activeSceneName(); }

    std::filesystem::path assets;
    std::shared_ptr<ShellPlatform> shell;
    std::unique_ptr<engine::World> world;
    SceneManager* manager = nullptr;
};

}  // namespace tamblin
