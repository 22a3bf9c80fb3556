/*
 * Checks the back key on each kind of screen: it leads one level up, quits from the home screen,
 * and does nothing during a load or without a scene manager. Tests show a scene, queue the key and
 * run one frame, then read the scene the manager was asked for and the events the platform
 * recorded. A request sets currentSceneName at once, while ActiveScene changes only when the load
 * is through, so the latter is read after RunUntilIdle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/SceneNavigator.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {
namespace {

class BackKeyTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        // The base must run first: it creates the asset folder that WriteProbeScene writes into.
        SceneFlowFixture::SetUp();
        WriteProbeScene("Level5");
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    }
    void PressBack() {
        world->input().QueueBack();
        world->RunFrames(1);
    }
    // Presses and releases a finger on the middle of the named button.
    void Tap(const char* button) {
        engine::GameObject* object = world->Find(button);
        ASSERT_NE(object, nullptr) << button;
        engine::ScreenRect rect = object->GetComponent<engine::RectTransform>()->screenRect();
        engine::Vec2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
        world->input().QueueTouch(0, engine::TouchPhase::Began, at);
        world->RunFrames(1);
        world->input().QueueTouch(0, engine::TouchPhase::Ended, at);
        world->RunFrames(1);
    }
};

TEST_F(BackKeyTest, EachScreenGoesUpOneLevel) {
    struct Case { std::string scene; bool difficultyMode; std::string next; };
    for (const Case& c : {Case{"ChapterList", false, "Home"}, Case{"Difficulity", true, "Home"},
                          Case{"LevelList", false, "ChapterList"}, Case{"LevelList", true, "Difficulity"},
                          Case{"Level5", false, "LevelList"}}) {
        platform->switches["difficulty"] = c.difficultyMode;
        Show(c.scene);
        // One platform object serves all cases, so events of earlier ones are dropped before the
        // key's own is compared.
        shell->tracked.clear();
        // The flag and the fail count are put in their dirty state first; otherwise the checks
        // below would pass even if leaving the screen reset nothing.
        Reg::videoRecordStatus = true;
        GameRecord::RecordFailLevel(5);
        PressBack();
        EXPECT_EQ(manager->currentSceneName, c.next) << c.scene;
        EXPECT_EQ(shell->tracked, (std::vector<std::pair<std::string, std::string>>{{c.scene, "backkey"}})) << c.scene;
        EXPECT_FALSE(Reg::videoRecordStatus);
        EXPECT_EQ(GameRecord::CurrentLevelFailCount(), 0);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), c.next) << c.scene;
    }
}

TEST_F(BackKeyTest, HomeQuitsTheGame) {
    Show("Home");
    PressBack();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(manager->IsSceneLoading());
}

TEST_F(BackKeyTest, TheKeyIsIgnoredWhileLoadingAndTakenByAnOpenDialog) {
    Show("ChapterList");
    manager->LoadScene("LevelList", TransitionType::Flash);
    // The load is already under way here, so a key that was obeyed would change the requested name
    // from LevelList.
    PressBack();
    EXPECT_EQ(manager->currentSceneName, "LevelList");
    RunUntilIdle();
    EXPECT_TRUE(shell->tracked.empty());

    int offered = 0;
    // The first call makes offered 1 and returns true, which claims the key, so the level list
    // beneath must neither navigate nor track.
    SceneBaseController::SetDialogBackKeyHandler([&offered] { return ++offered > 0; });
    PressBack();
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(manager->IsSceneLoading());
    EXPECT_TRUE(shell->tracked.empty());
}

TEST_F(BackKeyTest, ScreensWithoutASceneManagerIgnoreTheKey) {
    // This leaves manager null, so the test must not call RunUntilIdle, which dereferences it.
    NewWorld(false);
    Show("LevelList");
    PressBack();
    world->RunFrames(3);
    EXPECT_EQ(ActiveScene(), "LevelList");
    EXPECT_TRUE(shell->tracked.empty());
}

}  // namespace
}  // namespace tamblin
