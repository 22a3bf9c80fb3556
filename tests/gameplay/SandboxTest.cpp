#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellComponents.h"
#include "gameplay/GameplayFixture.h"
#include "platform/TempDataDir.h"

namespace tamblin::gameplay_test {
namespace {

constexpr int kFrames = 600;

std::filesystem::path Script(const std::string& name) {
    return std::filesystem::path(TAMBLIN_TEST_DATA).parent_path().parent_path() / "assets" / "InputScripts" / (name + ".json");
}

// The last line the headless game prints for the Sandbox played with `script`, parsed.
nlohmann::json RunHeadless(const std::string& script, const std::filesystem::path& dataDir) {
    std::string command = std::string(TAMBLIN_BINARY) + " --headless --scene Sandbox --frames " + std::to_string(kFrames) +
                          " --input '" + Script(script).string() + "' --data-dir '" + dataDir.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string line, last;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) {
        line += buffer.data();
        if (line.empty() || line.back() != '\n') continue;
        if (line.size() > 1) last = line;
        line.clear();
    }
    return nlohmann::json::parse(last, nullptr, false);
}

TEST(SandboxHeadless, TheScriptsWinAndLoseAndRepeatBitForBit) {
    testing::TempDataDir dataDir;
    struct Case { const char* script; bool won; };
    for (const Case& c : {Case{"SandboxWin", true}, Case{"SandboxLose", false}}) {
        nlohmann::json first = RunHeadless(c.script, dataDir.path());
        nlohmann::json second = RunHeadless(c.script, dataDir.path());
        ASSERT_TRUE(first.contains("game_over")) << c.script << ": " << first.dump();
        EXPECT_EQ(first["game_over"], c.won) << c.script;
        EXPECT_EQ(first["state_hash"], second["state_hash"]) << c.script;
        EXPECT_EQ(first["frames"], kFrames);
    }
}

TEST(SandboxHeadless, NoInputLeavesTheOutcomeOpen) {
    testing::TempDataDir dataDir;
    std::string command = std::string(TAMBLIN_BINARY) + " --headless --scene Sandbox --frames 120 --data-dir '" +
                          dataDir.path().string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::array<char, 4096> buffer{};
    std::string out;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) out = buffer.data();
    nlohmann::json result = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(result.contains("game_over")) << out;
    EXPECT_TRUE(result["game_over"].is_null());
}

// The Sandbox scene in a world of the test's own, played with a committed script.
class SandboxPlay : public ::testing::Test {
protected:
    SandboxPlay() {
        Reg::ResetForTests();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::RegisterRenderComponents();
        RegisterGameplayComponents();
        ShellComponents::Register();
        log = std::make_unique<EventLog>();
    }
    ~SandboxPlay() override { Reg::ResetForTests(); }

    void Play(const std::string& script) {
        std::string error;
        std::optional<engine::InputScript> input = engine::InputScript::Load(Script(script), error);
        ASSERT_TRUE(input) << error;
        input->PlayInto(world);
        ASSERT_TRUE(world.scenes().LoadScene("Sandbox"));
        ballStart = Ball::Instance()->transform().position().xy();
        world.RunFrames(kFrames);
    }

    // The state hash after playing `script` in a world of its own, drawn on a headless display
    // with `display` options when they are given.
    uint64_t PlayedHash(const std::string& script, std::optional<engine::DisplayOptions> display) {
        Reg::ResetForTests();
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
    EXPECT_EQ(log->Count("GAME_OVER:true"), 1);
    EXPECT_EQ(log->Count("ShowCoinWin"), 1);
    EXPECT_LT(log->IndexOf("ShowCoinWin"), log->IndexOf("GAME_OVER"));
    EXPECT_LT(log->IndexOf("WAKE_UP_BALL"), log->IndexOf("ShowCoinWin"));
    EXPECT_EQ(AudioManager::Instance()->soundEffect->clip, "Sound/Hit");
}

TEST_F(SandboxPlay, TheBackKeyStartsAgain) {
    Play("SandboxLose");
    engine::Ref<Ball> lost = Ball::Instance();
    world.input().QueueBack();
    world.RunFrames(3);
    EXPECT_FALSE(lost) << "the old scene is still there";
    ASSERT_NE(Ball::Instance(), nullptr);
    EXPECT_TRUE(Ball::Instance()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Ball::Instance()->isFinish);
}

TEST_F(SandboxPlay, TheLosingTapDropsTheBallIntoThePit) {
    Play("SandboxLose");
    EXPECT_EQ(log->Count("WAKE_UP_BALL"), 1);
    EXPECT_EQ(log->Count("GAME_OVER"), 1);
    EXPECT_EQ(log->Count("GAME_OVER:false"), 1);
    EXPECT_LT(log->IndexOf("ShowCoinFail"), log->IndexOf("GAME_OVER"));
    ASSERT_NE(Ball::Instance(), nullptr);
    EXPECT_FALSE(Ball::Instance()->gameObject().activeInHierarchy());
}

TEST_F(SandboxPlay, PaintingChangesNothingInThePlay) {
    const engine::DisplayOptions onDemand{.headless = true};
    const engine::DisplayOptions everyFrame{.headless = true, .paintEveryFrame = true};
    uint64_t unseen = PlayedHash("SandboxWin", std::nullopt);
    EXPECT_EQ(PlayedHash("SandboxWin", onDemand), unseen);
    EXPECT_EQ(PlayedHash("SandboxWin", everyFrame), unseen);
}

}  // namespace
}  // namespace tamblin::gameplay_test
