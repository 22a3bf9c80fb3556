/*
 * Plays the Sandbox scene with committed input scripts and checks how each play ends. The headless
 * tests start the game through its command line and read only the result it reports, which shows
 * that a play repeats exactly. The fixture tests load the scene into a world inside the test
 * process, where they can look at the ball, the line and the order of raised events. Those tests
 * lean on process-wide state such as `Ball::Instance()`, so the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellComponents.h"
#include "gameplay/GameplayFixture.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin::gameplay_test {
namespace {

// Long enough for both scripts to decide the game: the tests read the outcome only after this many
// frames.
constexpr int kFrames = 600;

std::filesystem::path Script(const std::string& name) {
    return testing::SourcePath("assets/InputScripts/" + name + ".json");
}

// The headless game's result line for the Sandbox, played with `script` when one is named.
nlohmann::json RunSandbox(int frames, const std::string& script, const std::filesystem::path& dataDir) {
    std::vector<std::string> arguments{"--scene", "Sandbox", "--frames", std::to_string(frames), "--data-dir",
                                       dataDir.string()};
    // An empty name leaves out `--input` altogether, so the game runs with no script.
    if (!script.empty()) arguments.insert(arguments.end(), {"--input", Script(script).string()});
    testing::GameRun run = testing::RunHeadless(arguments);
    // A fatal ASSERT needs a void function, so a failed run is recorded here and the caller still
    // gets whatever result there is.
    EXPECT_TRUE(testing::Succeeded(run)) << (script.empty() ? "no input" : script);
    return run.result;
}

TEST(SandboxHeadless, TheScriptsWinAndLoseAndRepeatBitForBit) {
    testing::TempDataDir dataDir;
    struct Case { const char* script; bool won; };
    for (const Case& c : {Case{"SandboxWin", true}, Case{"SandboxLose", false}}) {
        nlohmann::json first = RunSandbox(kFrames, c.script, dataDir.path());
        // The second run uses the same data folder, so anything the first one saved there must not
        // alter play either.
        nlohmann::json second = RunSandbox(kFrames, c.script, dataDir.path());
        ASSERT_TRUE(first.contains("game_over")) << c.script << ": " << first.dump();
        EXPECT_EQ(first["game_over"], c.won) << c.script;
        EXPECT_EQ(first["state_hash"], second["state_hash"]) << c.script;
        EXPECT_EQ(first["frames"], kFrames);
    }
}

TEST(SandboxHeadless, NoInputLeavesTheOutcomeOpen) {
    testing::TempDataDir dataDir;
    nlohmann::json result = RunSandbox(120, "", dataDir.path());
    // Needed before the null check: `operator[]` would add a missing key as null, and a result
    // without an outcome would then pass.
    ASSERT_TRUE(result.contains("game_over")) << result.dump();
    EXPECT_TRUE(result["game_over"].is_null());
}

// The Sandbox scene in a world of the test's own, played with a committed script.
class SandboxPlay : public ::testing::Test {
protected:
    SandboxPlay() {
        // Members are constructed before this body runs, so the world already exists when the
        // state is reset and the components are registered.
        ProcessState::ResetForTests();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::RegisterEngineComponents();
        RegisterGameplayComponents();
        ShellComponents::Register();
        // Being a pointer lets the log be built after the reset; a plain member would be
        // constructed before it.
        log = std::make_unique<EventLog>();
    }
    ~SandboxPlay() override { ProcessState::ResetForTests(); }

    void Play(const std::string& script) {
        std::string error;
        std::optional<engine::InputScript> input = engine::InputScript::Load(Script(script), error);
        ASSERT_TRUE(input) << error;
        input->PlayInto(world);
        ASSERT_TRUE(world.scenes().LoadScene("Sandbox"));
        // Read after the scene has loaded but before the first frame, so it is where the ball
        // rests before anything can push it.
        ballStart = Ball::Instance()->transform().position().xy();
        world.RunFrames(kFrames);
    }

    // The state hash after playing `script` in a world of its own, drawn on a headless display
    // with `display` options when they are given.
    uint64_t PlayedHash(const std::string& script, std::optional<engine::DisplayOptions> display) {
        // Clears what an earlier call left behind, so that the plays being compared start alike.
        Reg::ResetForTests();
        // Declared before the world, so the display it is attached to is destroyed after that
        // world.
        std::unique_ptr<engine::Display> screen = display ? engine::Display::Open(*display) : nullptr;
        engine::World own;
        if (screen) screen->Attach(own);
        std::string error;
        std::optional<engine::InputScript> input = engine::InputScript::Load(Script(script), error);
        EXPECT_TRUE(input) << error;
        if (!input || !own.scenes().LoadScene("Sandbox")) return 0;
        input->PlayInto(own);
        own.RunFrames(kFrames);
        if (screen) {
            // The read comes before the hash is taken, so a side effect of reading pixels on the
            // physics would show up in the hash.
            EXPECT_NE(screen->ReadPixels({0, 0, 10, 10}), nullptr);
        }
        return own.physics().StateHash();
    }

    testing::TempDataDir dataDir;
    engine::World world;
    std::unique_ptr<EventLog> log;
    Vec2 ballStart;
};

TEST_F(SandboxPlay, TheWinningLineFallsWakesTheBallAndWinsOnce) {
    Play("SandboxWin");
    std::vector<Line*> lines = world.FindObjectsOfType<Line>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0]->myRigidBody->position().y, -0.03f) << "the line did not fall on to the floors";
    EXPECT_EQ(log->Count("WAKE_UP_BALL"), 1);
    EXPECT_GT(Ball::Instance()->transform().position().x, ballStart.x + 3.0f);
    EXPECT_EQ(log->Count("GAME_OVER"), 1);
    // Together with the count above this rules out a second, contrary outcome: one true and one
    // false would give 2 and 1.
    EXPECT_EQ(log->Count("GAME_OVER:true"), 1);
    EXPECT_EQ(log->Count("ShowCoinWin"), 1);
    EXPECT_LT(log->IndexOf("ShowCoinWin"), log->IndexOf("GAME_OVER"));
    // With the check above this fixes the whole order: the ball wakes, the win is shown, then the
    // game is over.
    EXPECT_LT(log->IndexOf("WAKE_UP_BALL"), log->IndexOf("ShowCoinWin"));
    EXPECT_EQ(AudioManager::Instance()->soundEffect->clip, "Sound/Hit");
}

TEST_F(SandboxPlay, TheBackKeyStartsAgain) {
    Play("SandboxLose");
    // The reference does not keep the ball alive; it turns false once the reload has destroyed the
    // old scene.
    engine::Ref<Ball> lost = Ball::Instance();
    world.input().QueueBack();
    world.RunFrames(3);
    EXPECT_FALSE(lost) << "the old scene is still there";
    ASSERT_NE(Ball::Instance(), nullptr);
    // The losing play leaves its ball inactive, so an active one shows that the scene was really
    // rebuilt.
    EXPECT_TRUE(Ball::Instance()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Ball::Instance()->isFinish);
}

TEST_F(SandboxPlay, TheLosingTapDropsTheBallIntoThePit) {
    Play("SandboxLose");
    EXPECT_EQ(log->Count("WAKE_UP_BALL"), 1);
    EXPECT_EQ(log->Count("GAME_OVER"), 1);
    EXPECT_EQ(log->Count("GAME_OVER:false"), 1);
    EXPECT_LT(log->IndexOf("ShowCoinFail"), log->IndexOf("GAME_OVER"));
    // The lost ball is switched off, not destroyed, so the instance must still be there.
    ASSERT_NE(Ball::Instance(), nullptr);
    EXPECT_FALSE(Ball::Instance()->gameObject().activeInHierarchy());
}

TEST_F(SandboxPlay, PaintingChangesNothingInThePlay) {
    const engine::DisplayOptions onDemand{.headless = true};
    const engine::DisplayOptions everyFrame{.headless = true, .paintEveryFrame = true};
    // The play without a display sets the reference hash; both ways of painting must reproduce it
    // exactly.
    uint64_t unseen = PlayedHash("SandboxWin", std::nullopt);
    EXPECT_EQ(PlayedHash("SandboxWin", onDemand), unseen);
    EXPECT_EQ(PlayedHash("SandboxWin", everyFrame), unseen);
}

}  // namespace
}  // namespace tamblin::gameplay_test
