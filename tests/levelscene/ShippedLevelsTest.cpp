/*
 * Loads the real level files from the resource root, with the game's components registered, and
 * checks that the set fits together. One test builds every level and challenge and looks for the
 * pieces they share, one compares the solution files with the levels, and one walks the
 * catalogue's orders. ProcessState is reset before and after each test, and the catalogue test
 * does the same with LevelManager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/dialogs/DialogComponents.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneSource.h"
#include "game/levels/Solution.h"
#include "game/shell/ShellComponents.h"
#include "game/shell/ProcessState.h"
#include "support/TempDataDir.h"

namespace tamblin::levelscene_test {
namespace {

// The scene names of the level files under assets/Levels ("Level3", "Challenge2"), sorted.
std::vector<std::string> ShippedLevelScenes() {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        // JSON files whose names give neither a level id nor a challenge id are passed over.
        if (LevelSceneSource::LevelIdOf(stem) || LevelSceneSource::ChallengeIdOf(stem)) scenes.push_back(stem);
    }
    // Directory iteration has no fixed order, so sorting is what lets the result be compared with
    // another sorted list. The sort is by text, so Level10 comes before Level2.
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

class ShippedLevels : public ::testing::Test {
protected:
    ShippedLevels() {
        ProcessState::ResetForTests();
        // Scene files name their components by type, so the component groups are registered before
        // a scene is loaded.
        engine::RegisterEngineComponents();
        ShellComponents::Register();
        DialogComponents::Register();
        RegisterGameplayComponents();
    }
    ~ShippedLevels() override { ProcessState::ResetForTests(); }

    testing::TempDataDir dataDir;
};

TEST_F(ShippedLevels, EveryLevelBuildsCleanlyWithABallAGoalAndTheTemplatesPieces) {
    const std::vector<std::string> scenes = ShippedLevelScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A new world and log for each level, so that nothing left from the one before can satisfy
        // or spoil the checks.
        engine::World world;
        engine::LogCapture log;
        ASSERT_TRUE(world.scenes().LoadScene(scene));
        world.RunFrames(2);
        EXPECT_FALSE(log.Contains("loaded with errors"));
        EXPECT_FALSE(log.Contains("not found"));
        EXPECT_EQ(world.FindGameObjectsWithTag("Player").size(), 1u);
        ASSERT_NE(world.FindWithTag("Player"), nullptr);
        EXPECT_NE(world.FindWithTag("Player")->GetComponent<Ball>(), nullptr);
        EXPECT_FALSE(world.FindGameObjectsWithTag("Finish").empty());
        EXPECT_NE(world.FindWithTag("MainCamera"), nullptr);
        engine::GameObject* danger = world.Find("Danger");
        ASSERT_NE(danger, nullptr);
        ASSERT_NE(danger->FindChild("Bottom"), nullptr);
    }
}

TEST_F(ShippedLevels, EveryLevelHasASolutionAndEverySolutionALevel) {
    std::vector<std::string> solved;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Solutions")) {
        std::string error;
        auto solution = Solution::Load(entry.path(), error);
        ASSERT_TRUE(solution) << error;
        // The name of the file has to agree with the scene that the solution inside it names.
        EXPECT_EQ(entry.path().filename().string(), solution->SceneName() + ".json");
        solved.push_back(solution->SceneName());
    }
    std::sort(solved.begin(), solved.end());
    // Both lists are sorted, so equality checks both directions at once: a level without a
    // solution breaks it, and so does a solution without a level.
    EXPECT_EQ(solved, ShippedLevelScenes());
}

// The level orders the shipped set fills, from the first: the catalogue lists 170, and every one
// of these must be a playable level with a thumbnail.
constexpr int kShippedLevelOrders = 170;

TEST_F(ShippedLevels, EveryShippedLevelOrderLoadsItsOwnLevelAndHasAThumbnail) {
    LevelManager::ResetForTests();
    const LevelManager& catalogue = LevelManager::Instance();
    std::vector<int> ids;
    for (int order = 1; order <= kShippedLevelOrders; ++order) {
        SCOPED_TRACE("level order " + std::to_string(order));
        const int id = catalogue.GetRealLevelId(order);
        // Going back from the id has to give the same order; if two orders shared an id, one of
        // them could not pass.
        EXPECT_EQ(catalogue.GetOrderById(id), order) << "each id once";
        EXPECT_TRUE(engine::Resources::Exists("Screenshots/" + std::to_string(id))) << "its thumbnail";
        engine::World world;
        engine::LogCapture log;
        ASSERT_TRUE(world.scenes().LoadScene("Level" + std::to_string(id)));
        world.RunFrames(1);
        EXPECT_FALSE(log.Contains("loaded with errors"));
        ids.push_back(id);
    }
    int files = 0;
    // Adds 1 for each name that parses as a level and 0 for the rest, so challenges are not
    // counted.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Levels"))
        files += LevelSceneSource::LevelIdOf(entry.path().stem().string()).has_value();
    EXPECT_EQ(files, kShippedLevelOrders) << "no level file outside the shipped orders";
    LevelManager::ResetForTests();
}

}  // namespace
}  // namespace tamblin::levelscene_test
