/*
 * Checks how the scene manager carries a load through: one request at a time, with or without a
 * cover, and back to a working state when a scene or a transition asset is missing. Probe scenes
 * A, B and C stand for screens, and ProbeController's shared counter tells how often a screen was
 * disposed. LoadScene only starts the work, so tests run frames, mostly through RunUntilIdle,
 * before they look at the active scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "game/levels/ChapterListController.h"
#include "game/shell/CutOutTransition.h"
#include "game/shell/FlashTransition.h"
#include "game/shell/TransitionBase.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {
namespace {

class SceneManagerTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        // A is the screen each test starts on; B and C are free as targets.
        for (const char* name : {"A", "B", "C"}) WriteProbeScene(name);
        Show("A");
    }
    TransitionBase* Cover() const { return world->FindObjectOfType<TransitionBase>(); }
    // How far the cover has closed: 0 open, 1 closed.
    static float Closed(TransitionBase& cover) {
        // The flash closes by becoming opaque, so its alpha already is the closed fraction.
        if (auto* flash = dynamic_cast<FlashTransition*>(&cover)) return flash->targetImage->color.a;
        auto& cut = dynamic_cast<CutOutTransition&>(cover);
        const float x = cut.maskImage->transform().localScale().x;
        // The mask shrinks from OpenScale to 1, so a scale of OpenScale gives 0 and a scale of 1
        // gives 1.
        return (CutOutTransition::OpenScale - x) / (CutOutTransition::OpenScale - 1.0f);
    }
};

TEST_F(SceneManagerTest, TwoLoadsInOneFrameCarryOutOnlyTheFirst) {
    for (TransitionType type : {TransitionType::None, TransitionType::Flash, TransitionType::CutOut}) {
        Show("A");
        // Cleared after Show, so the count covers only what the manager's load does to A.
        ProbeController::disposed = 0;
        manager->LoadScene("B", type);
        manager->LoadScene("C", type);
        EXPECT_EQ(manager->currentSceneName, "B") << TransitionName(type);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "B") << TransitionName(type);
        EXPECT_EQ(ProbeController::disposed, 1) << TransitionName(type);
        // The manager must point at the new scene's controller, not at the one that left with A.
        EXPECT_EQ(manager->currentController.get(), world->FindObjectOfType<ProbeController>());
        EXPECT_EQ(Cover(), nullptr) << "the cover is gone once the scene shows";
        EXPECT_FALSE(manager->currentTranstion);
    }
}

TEST_F(SceneManagerTest, WithoutTransitionTheLoadEndsOneFrameAfterTheSceneShows) {
    manager->LoadScene("B", TransitionType::None);
    // -1 means not seen yet; the loop ends at the first idle frame or after ten frames.
    int shownAt = -1, idleAt = -1;
    for (int frame = 1; frame <= 10 && idleAt < 0; ++frame) {
        world->RunFrames(1);
        EXPECT_EQ(Cover(), nullptr);
        if (shownAt < 0 && ActiveScene() == "B") shownAt = frame;
        if (!manager->IsSceneLoading()) idleAt = frame;
    }
    ASSERT_GT(shownAt, 0);
    // A scene shown in frame 1, for example, must leave the manager busy until frame 2.
    EXPECT_EQ(idleAt, shownAt + 1);
}

TEST_F(SceneManagerTest, TransitionCoversTheLoadAndTheSceneChangesBehindIt) {
    struct Case { TransitionType type; double seconds; };
    for (Case c : {Case{TransitionType::Flash, 0.16}, Case{TransitionType::CutOut, 0.4}}) {
        Show("A");
        manager->LoadScene("B", c.type);
        ASSERT_NE(Cover(), nullptr);
        EXPECT_EQ(Cover()->GetTransitionType(), c.type);
        // The scene stays until the cover has closed.
        const int closing = static_cast<int>(c.seconds * 60.0) - 1;
        world->RunFrames(closing);
        EXPECT_EQ(ActiveScene(), "A") << TransitionName(c.type);
        EXPECT_GT(Closed(*Cover()), 0.8f) << TransitionName(c.type);
        int frames = RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "B");
        // Closing and opening take the same time, so the whole load needs at least 19 frames for
        // the flash and 48 for the cut-out.
        EXPECT_GE(closing + frames, static_cast<int>(2 * c.seconds * 60.0)) << "covered and uncovered";
        world->RunFrames(1);
        EXPECT_EQ(Cover(), nullptr);
    }
}

TEST_F(SceneManagerTest, TransitionsRunWhileGameTimeIsStopped) {
    for (TransitionType type : {TransitionType::Flash, TransitionType::CutOut}) {
        Show("A");
        // A cover driven by scaled time would never close, and RunUntilIdle would give up at its
        // frame limit.
        world->clock().SetTimeScale(0.0);
        manager->LoadScene("B", type);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "B") << TransitionName(type);
    }
}

TEST_F(SceneManagerTest, AMissingTransitionAssetLoadsWithoutTransitionAndSaysSo) {
    // This deletes the copy in the test's own asset folder; the shipped file stays.
    std::filesystem::remove(assets / "Transitions" / "CutOut.json");
    engine::LogCapture log;
    manager->LoadScene("B", TransitionType::CutOut);
    EXPECT_EQ(Cover(), nullptr);
    RunUntilIdle();
    EXPECT_EQ(ActiveScene(), "B");
    EXPECT_TRUE(log.Contains("Transition 'Transitions/CutOut' cannot be made; loading 'B' without a transition"));
    // The flash asset is still there, so this shows that the failed transition did not block later
    // loads.
    manager->LoadScene("C", TransitionType::Flash);
    RunUntilIdle();
    EXPECT_EQ(ActiveScene(), "C");
}

TEST_F(SceneManagerTest, AMissingSceneEndsTheLoadAndKeepsTheOldScreenWorking) {
    for (TransitionType type : {TransitionType::None, TransitionType::Flash}) {
        ProbeController::disposed = 0;
        // Kept to compare by address afterwards. No Show is needed between the passes, because a
        // failed load leaves A in place.
        auto* screen = world->FindObjectOfType<ProbeController>();
        manager->LoadScene("Nowhere", type);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "A") << TransitionName(type);
        // The old screen may be disposed only once its replacement exists, or the player would be
        // left on a dead screen.
        EXPECT_EQ(ProbeController::disposed, 0) << TransitionName(type);
        EXPECT_EQ(manager->currentController.get(), screen) << TransitionName(type);
        world->RunFrames(1);
        EXPECT_EQ(Cover(), nullptr);
    }
    // A real screen's buttons still lead on after a failed load.
    Show("ChapterList");
    auto* chapters = world->FindObjectOfType<ChapterListController>();
    ASSERT_NE(chapters, nullptr);
    manager->LoadScene("Nowhere", TransitionType::Flash);
    RunUntilIdle();
    ASSERT_TRUE(chapters->backButton);
    // The click goes through the handlers the screen attached itself, so the request for Home
    // proves that they survived the failed load.
    chapters->backButton->onClick.Invoke();
    EXPECT_EQ(manager->currentSceneName.value_or(""), "Home") << "the back button was unwired";
    RunUntilIdle();
    manager->LoadScene("B", TransitionType::None);
    RunUntilIdle();
    EXPECT_EQ(ActiveScene(), "B");
}

}  // namespace
}  // namespace tamblin
