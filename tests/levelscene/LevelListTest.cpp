/*
 * Builds the level list scene over a small set of level files and follows one of its buttons into
 * a level. The fixture installs the level source, writes the files and sets the catalogue before
 * the test shows the scene. The test then reads the buttons back from the world and invokes one
 * click handler directly, without simulating a touch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelSceneSource.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {
namespace {

class LevelListTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        LevelSceneSource::Install();
        std::filesystem::create_directories(assets / "Levels");
        // Levels 1, 2 and 4 exist; 3 does not.
        for (int id : {1, 2, 4}) std::ofstream(assets / "Levels" / ("Level" + std::to_string(id) + ".json")) << R"({"objects": []})";
        UseCatalogue(ChapterCatalogue({10}, {0}));
    }
    void TearDown() override {
        // The source is set on SceneLoader itself, not on an object of this test, so it would
        // still be there for the next test if it were not cleared.
        engine::SceneLoader::SetSource(nullptr);
        SceneFlowFixture::TearDown();
    }
    // The level buttons on screen, in order, by their numbers.
    std::vector<std::string> ButtonNumbers() const {
        std::vector<std::string> numbers;
        for (engine::Button* b : world->FindObjectsOfType<engine::Button>()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (b->gameObject().name.rfind("Level ", 0) != 0) continue;
            numbers.push_back(b->gameObject().GetComponentsInChildren<engine::Text>()[0]->text);
        }
        return numbers;
    }
};

TEST_F(LevelListTest, EveryLevelThatExistsHasAButtonThatStartsIt) {
    GameRecord::SetStarsInLevel(2, 2);
    Show("LevelList");
    EXPECT_EQ(ButtonNumbers(), (std::vector<std::string>{"1", "2", "4"}));
    engine::GameObject* second = world->Find("Level 2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponentsInChildren<engine::Text>()[1]->text, "\u2605\u2605\u2606");
    second->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(manager->currentSceneName, "Level2");
    EXPECT_EQ(GameRecord::CurrentLevel(), 2);
}

}  // namespace
}  // namespace tamblin
