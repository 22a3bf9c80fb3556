#include <gtest/gtest.h>

#include <string>

#include "levelscene/GameRun.h"
#include "platform/TempDataDir.h"

namespace tamblin::levelscene_test {
namespace {

std::string DataDir(const testing::TempDataDir& dir) { return " --data-dir '" + dir.path().string() + "'"; }

TEST(HeadlessLevel, ASolutionWinsItsLevelAtEveryWindowShapeAndTheResultLineTellsTheLevel) {
    testing::TempDataDir dir;
    for (const char* window : {"540x960", "600x800", "432x960"}) {
        GameRun run = RunGame("--headless --solution '" + AssetPath("Solutions/Level1.json") + "' --window " + window + DataDir(dir));
        ASSERT_EQ(run.exitCode, 0) << window << ": " << run.errors;
        nlohmann::json result = run.result();
        EXPECT_EQ(result["scene"], "Level1") << window;
        EXPECT_EQ(result["dialogs"], nlohmann::json::array()) << window;
        ASSERT_TRUE(result.contains("level")) << run.lastLine;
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
    nlohmann::json level = RunGame("--headless --scene Level1 --frames 30" + DataDir(dir)).result();
    ASSERT_TRUE(level.contains("level")) << level.dump();
    EXPECT_TRUE(level["level"]["outcome"].is_null());
    EXPECT_EQ(level["level"]["ink"], 0);
    nlohmann::json list = RunGame("--headless --scene LevelList --frames 3" + DataDir(dir)).result();
    EXPECT_EQ(list["scene"], "LevelList");
    EXPECT_FALSE(list.contains("level"));
}

TEST(HeadlessLevel, WrongLevelsAndSolutionsStopTheRunWithTheReason) {
    testing::TempDataDir dir;
    struct Case {
        std::string arguments;
        const char* reason;
    };
    const Case cases[] = {
        {"--headless --scene Level999 --frames 3", "unknown scene 'Level999'"},
        {"--headless --scene Level2 --solution '" + AssetPath("Solutions/Level1.json") + "'",
         "the solution is for level 1, not for the scene 'Level2'"},
        {"--headless --solution /nonexistent/solution.json", "cannot read solution file"},
    };
    for (const Case& c : cases) {
        GameRun run = RunGame(c.arguments + DataDir(dir));
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << c.arguments << ": " << run.errors;
    }
}

}  // namespace
}  // namespace tamblin::levelscene_test
