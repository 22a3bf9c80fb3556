/*
 * Starts the game with command-line arguments and judges it from outside, by its exit code, its
 * JSON result and its error text. Most tests run headless through RunIn, which keeps saved
 * progress in a temporary directory that lasts for one test. The final test opens a real window on
 * a virtual display and checks a pixel of the screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/media/Textures.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin::levelscene_test {
namespace {

using testing::GameRun;

std::string AssetPath(const std::string& relative) { return testing::SourcePath("assets/" + relative).string(); }

// A headless run with its data in `dir`.
GameRun RunIn(std::vector<std::string> arguments, const testing::TempDataDir& dir) {
    // Runs given the same directory share their saved progress, so a later run continues from an
    // earlier one.
    arguments.insert(arguments.end(), {"--data-dir", dir.path().string()});
    return testing::RunHeadless(arguments);
}

TEST(HeadlessLevel, ASolutionWinsItsLevelAtEveryWindowShapeAndTheResultLineTellsTheLevel) {
    // One directory serves all three window shapes, so the second and third runs replay a level
    // already won. The coins must stay at 320, which would fail if a repeated win paid again.
    testing::TempDataDir dir;
    for (const char* window : {"540x960", "600x800", "432x960"}) {
        // No scene is passed: the solution file itself selects Level1.
        GameRun run = RunIn({"--solution", AssetPath("Solutions/Level1.json"), "--window", window, "--frames", "700"}, dir);
        ASSERT_TRUE(testing::Succeeded(run)) << window;
        const nlohmann::json& result = run.result;
        // The level ends on its result page; only the first win pays for its three stars.
        EXPECT_EQ(result["scene"], "Level1") << window;
        EXPECT_EQ(result["dialogs"], nlohmann::json::array({"LevelResultDialog"})) << window;
        EXPECT_EQ(result["coins"], 320) << window;
        // Reading a missing key from a const JSON object is undefined, so its presence is asserted
        // before the lookup.
        ASSERT_TRUE(result.contains("level")) << run.output;
        const nlohmann::json& level = result["level"];
        EXPECT_EQ(level["id"], 1) << window;
        EXPECT_EQ(level["order"], 1) << window;
        EXPECT_EQ(level["outcome"], "win") << window;
        EXPECT_EQ(level["stars"], 3) << window;
        EXPECT_GT(level["ink"].get<int>(), 0) << window;
    }
}

TEST(HeadlessLevel, ALevelWithoutInputIsUndecidedAndOtherScenesTellNoLevel) {
    testing::TempDataDir dir;
    GameRun levelRun = RunIn({"--scene", "Level2", "--frames", "30"}, dir);
    ASSERT_TRUE(testing::Succeeded(levelRun));
    const nlohmann::json& level = levelRun.result;
    ASSERT_TRUE(level.contains("level")) << level.dump();
    EXPECT_EQ(level["level"]["id"], 2);
    EXPECT_EQ(level["level"]["order"], 2);  // the progress record plays it as its own level order
    // An undecided level still has the outcome key, but with a null value.
    EXPECT_TRUE(level["level"]["outcome"].is_null());
    EXPECT_EQ(level["level"]["ink"], 0);
    GameRun listRun = RunIn({"--scene", "LevelList", "--frames", "3"}, dir);
    ASSERT_TRUE(testing::Succeeded(listRun));
    const nlohmann::json& list = listRun.result;
    EXPECT_EQ(list["scene"], "LevelList");
    EXPECT_FALSE(list.contains("level"));
}

TEST(HeadlessLevel, WrongLevelsAndSolutionsStopTheRunWithTheReason) {
    testing::TempDataDir dir;
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
    };
    // The cases cover a scene that doesn't exist, a solution that contradicts the requested scene,
    // and a solution file that can't be opened.
    const Case cases[] = {
        {{"--scene", "Level999", "--frames", "3"}, "unknown scene 'Level999'"},
        {{"--scene", "Level2", "--solution", AssetPath("Solutions/Level1.json")},
         "the solution is for 'Level1', not for the scene 'Level2'"},
        {{"--solution", "/nonexistent/solution.json"}, "cannot read solution file"},
    };
    for (const Case& c : cases) {
        GameRun run = RunIn(c.arguments, dir);
        EXPECT_EQ(run.exitCode, 1) << c.reason;
        // The reason only has to appear somewhere in the error text, so other messages around it
        // do no harm.
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << c.reason << ": " << run.errors;
    }
}

TEST(WindowedLevel, ALevelOpensInAWindowWithTheProcessSetUp) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
    testing::TempDataDir dir;
    const std::string shot = (dir.path() / "level.png").string();
    // The second list is put in front of the game's command. It removes any SDL video driver set
    // in the environment, which could otherwise keep the window from opening, uses the dummy audio
    // driver so that no sound device is needed, and lets xvfb-run pick a free display number.
    GameRun run = testing::RunGame({"--scene", "Level1", "--frames", "5", "--window", "270x480", "--screenshot", shot, "--data-dir",
                                    dir.path().string()},
                                   {"env", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "xvfb-run", "-a"});
    ASSERT_TRUE(testing::Succeeded(run));
    EXPECT_EQ(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
    auto image = engine::Textures::LoadFile(shot);
    ASSERT_NE(image, nullptr);
    // 25 pixels a unit, rows from the bottom: the green goal at (4.3, 0.6).
    const engine::Pixel goal = image->GetPixel(242, 255);
    // Wide colour limits accept any clearly green shade instead of one exact value.
    EXPECT_TRUE(goal.g > 140 && goal.r < 100 && goal.b < 100) << int(goal.r) << "," << int(goal.g) << "," << int(goal.b);
}

}  // namespace
}  // namespace tamblin::levelscene_test
