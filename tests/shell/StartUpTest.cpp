/*
 * Checks the way from process start to the first screen: the splash picks a scene from the kind of
 * launch and the player's progress, and the loader sets up the platform and the persistent
 * managers. Some tests put a splash object into a world directly, others show the Startup scene
 * with a desktop host as bridge, and the last two run the built game as a separate process and
 * read its result line. An ordinary launch loads Home directly, past the manager, while routed
 * launches go through it, so an empty currentSceneName marks the direct way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/MiscManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelSceneSource.h"
#include "game/shell/AndroidAPI.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SplashController.h"
#include "game/shell/TransitionBase.h"
#include "host/DesktopHost.h"
#include "shell/SceneFlowFixture.h"
#include "support/GameRun.h"

namespace tamblin {
namespace {

class StartUpTest : public SceneFlowFixture {
protected:
    void TearDown() override {
        // The scene source is static and would otherwise go on serving level scenes to later
        // tests.
        engine::SceneLoader::SetSource(nullptr);
        SceneFlowFixture::TearDown();
    }
    // Empty level files for these ids, made into level scenes as the game makes them.
    void WriteLevels(const std::vector<int>& ids) {
        LevelSceneSource::Install();
        std::filesystem::create_directories(assets / "Levels");
        for (int id : ids) std::ofstream(assets / "Levels" / ("Level" + std::to_string(id) + ".json")) << R"({"objects": []})";
    }
    // A device on which level orders 1..passed are won.
    void StartWithPassed(int passed) {
        nlohmann::json item{{"passedLevelOrders", nlohmann::json::array()}, {"availbleLevelOrders", {1}}};
        for (int order = 1; order <= passed; ++order) {
            item["passedLevelOrders"].push_back(order);
            // Winning a level opens the next: with 4 passed, orders 1 to 4 are won and 1 to 5 are
            // open, so 5 is the next to play.
            item["availbleLevelOrders"].push_back(order + 1);
        }
        CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
        CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, item.dump());
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 0)));
    }
};

TEST_F(StartUpTest, SplashRoutesNotificationLaunches) {
    // A route needs its level file. These are the targets of the table below: 5 follows 4 wins, 8
    // follows 7, and 12 is the recommended level.
    WriteLevels({5, 8, 12});
    std::ofstream(assets / "Levels" / "Challenge77.json") << R"({"objects": []})";
    struct Case {
        std::string from;
        int passed;
        bool flagAlreadySet;
        std::string scene;  // "" for the direct load of "Home"
        bool covered;
    };
    // A hint or play-again launch whose flag is already set counts as handled and opens Home. A
    // challenge launch goes to level 5 with 4 wins, but to the challenge scene with 30.
    for (const Case& c : {Case{"", 0, false, "", false}, Case{"hint", 4, false, "Level5", false},
                          Case{"hint", 4, true, "", false}, Case{"threestar", 4, false, "Level12", false}, Case{"threestar", 9, false, "", false},
                          Case{"loginreward", 4, false, "Home", true}, Case{"challenge", 4, false, "Level5", false},
                          Case{"challenge", 30, false, "Challenge77", true}, Case{"playagain", 7, false, "Level8", false},
                          Case{"playagain", 7, true, "", false}}) {
        // Each case stands for a new process. The reset also removes the platform, so it has to
        // come before the platform is installed again.
        ProcessState::ResetForTests();
        CPlayerPrefs::DeleteAll();
        Reg::PlatformAPI = shell;
        ChallengeRecord::ParseConfig(nlohmann::json::parse(R"({"challenge_levels": [{"levels": [77]}]})"));
        StartWithPassed(c.passed);
        shell->launchedFrom = c.from;
        shell->recommendLevel = c.passed == 9 ? 99 : 12;  // level 99 has no file: the home screen opens
        shell->tracked.clear();
        Reg::isFromHintNotify = Reg::isFromPlayAgainNotify = c.flagAlreadySet;
        // Any round other than 1 will do, so that a restarted challenge can be told from an
        // untouched one.
        ChallengeRecord::Reset(4);

        // The manager has to be there before the splash runs, since routed launches load through
        // it.
        NewWorld();
        world->CreateGameObject("Splash")->AddComponent<SplashController>();
        world->RunFrames(1);
        const std::string label = c.from + " " + std::to_string(c.passed);
        EXPECT_EQ(manager->currentSceneName.value_or(""), c.scene) << label;
        // Only the routes to Home and to the challenge use a cover; it is looked for while the
        // load is still running.
        EXPECT_EQ(world->FindObjectOfType<TransitionBase>() != nullptr, c.covered) << label;
        EXPECT_EQ(shell->tracked, (std::vector<std::pair<std::string, std::string>>{{"launch", ""}})) << label;
        EXPECT_FALSE(world->input().multiTouchEnabled());
        // No manager load can be waited for here, so a fixed number of frames is run instead.
        if (c.scene.empty()) {
            world->RunFrames(2);
            EXPECT_EQ(ActiveScene(), "Home") << label;
        }
        // Entering the challenge starts again at round 1; every other launch leaves round 4 alone.
        EXPECT_EQ(ChallengeRecord::CurrentRound(), c.scene.starts_with("Challenge") ? 1 : 4) << label;
    }
}

// The level has a file, so the launch goes for it, but the file makes no scene.
TEST_F(StartUpTest, ARoutedLaunchWhoseScreenCannotBeMadeOpensHome) {
    WriteLevels({5});
    std::ofstream(assets / "Levels" / "Level5.json") << "{not a level";
    StartWithPassed(4);
    shell->launchedFrom = "hint";
    world->CreateGameObject("Splash")->AddComponent<SplashController>();
    world->RunFrames(1);
    // Without this check the test would also pass if the launch had never been routed and had
    // simply opened Home.
    ASSERT_EQ(manager->currentSceneName.value_or(""), "Level5");
    RunUntilIdle();
    EXPECT_EQ(ActiveScene(), "Home") << "the start-up scene has no way out";
    ASSERT_TRUE(manager->currentController);
    EXPECT_EQ(&manager->currentController->gameObject().world(), world.get());
}

TEST_F(StartUpTest, TheLoaderSetsUpTheProcessOnceAndTheGameReachesHome) {
    // The loader must create the manager itself, so the world starts without one.
    NewWorld(false);
    auto host = std::make_unique<host::DesktopHost>(*world, host::HostOptions{});
    // The bridge must be in place before the scene starts, because the loader builds the platform
    // on it then. It is passed as a plain pointer, so host stays owned by the test.
    DontDestroyLoader::UseBridge(host.get());
    Show("Startup");
    EXPECT_NE(dynamic_cast<AndroidAPI*>(Reg::PlatformAPI.get()), nullptr);
    ASSERT_NE(SceneManager::Instance(), nullptr);
    EXPECT_TRUE(SceneManager::Instance()->gameObject().persistent());
    EXPECT_EQ(SceneManager::Instance()->gameObject().name, "SceneManager");
    ASSERT_NE(MiscManager::Instance(), nullptr);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->gameObject().persistent());
    EXPECT_EQ(Reg::imgSavedPath, Reg::PlatformAPI->GetImageSavePath());
    world->RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Home");

    // The start-up scene again in the same process: the loader removes itself and nothing is made twice.
    Show("Startup");
    world->RunFrames(3);
    EXPECT_EQ(ActiveScene(), "Startup");
    // The managers from the first pass are persistent and outlive the scene change, so a loader
    // that set things up again would make this 2.
    EXPECT_EQ(world->FindObjectsOfType<SceneManager>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<DontDestroyLoader>().size(), 0u);

}

TEST_F(StartUpTest, ALaunchFromTheDesktopHostsCommandLineIsRouted) {
    // With no level won the challenge is not open yet, so the launch falls back to the first
    // level, whose file must exist.
    WriteLevels({1});
    NewWorld(false);
    host::HostOptions options;
    options.launchedFrom = "challenge";
    auto host = std::make_unique<host::DesktopHost>(*world, options);
    DontDestroyLoader::UseBridge(host.get());
    Show("Startup");
    EXPECT_EQ(SceneManager::Instance()->currentSceneName, "Level1");
}

TEST_F(StartUpTest, HeadlessGameStartsFromTheStartUpSceneAndReachesHome) {
    for (std::vector<std::string> launch : {std::vector<std::string>{}, std::vector<std::string>{"--launched-from", "loginreward"}}) {
        // Both launches use the same data folder, so the second starts with whatever the first one
        // saved.
        std::vector<std::string> arguments{"--frames", "60", "--data-dir", (dataDir / "headless").string()};
        arguments.insert(arguments.end(), launch.begin(), launch.end());
        testing::GameRun run = testing::RunHeadless(arguments);
        const std::string label = launch.empty() ? "plain" : launch.back();
        ASSERT_TRUE(testing::Succeeded(run)) << label;
        // The fallback values differ from the expected ones, so a result without these fields
        // fails.
        EXPECT_EQ(run.result.value("scene", ""), "Home") << label;
        EXPECT_EQ(run.result.value("frames", 0), 60) << label;
    }
}

TEST_F(StartUpTest, UntilSceneStopsAfterTheFirstFrameOfThatScene) {
    const std::vector<std::string> arguments{"--until-scene", "Home", "--data-dir", (dataDir / "until").string()};
    std::vector<std::string> headless = arguments;
    // The frame limit ends a run that never reaches Home; a count below 600 shows that the scene,
    // not the limit, stopped it.
    headless.insert(headless.end(), {"--frames", "600"});
    testing::GameRun run = testing::RunHeadless(headless);
    ASSERT_TRUE(testing::Succeeded(run));
    EXPECT_EQ(run.result.value("scene", ""), "Home");
    EXPECT_LT(run.result.value("frames", 600), 600);

    // The windowed half needs a virtual display. Where the tool is absent the test is skipped,
    // after the headless half has been checked.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
    // SDL_VIDEODRIVER is removed so that an inherited setting cannot keep the game from opening a
    // real window on the virtual display, and the dummy audio driver spares it a sound device.
    testing::GameRun window =
        testing::RunGame(arguments, {"env", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "xvfb-run", "-a"});
    ASSERT_TRUE(testing::Succeeded(window));
    EXPECT_EQ(window.result.value("scene", ""), "Home") << "a window run stopped without its result line: " << window.output;
}

}  // namespace
}  // namespace tamblin
