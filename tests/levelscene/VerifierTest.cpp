#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin::levelscene_test {
namespace {

using testing::GameRun;

std::string AssetPath(const std::string& relative) { return testing::SourcePath("assets/" + relative).string(); }

// The verifier over `solutions`, playing them in the game binary of the tests.
GameRun Verify(const std::vector<std::string>& solutions) {
    return testing::RunGame(solutions, {TAMBLIN_VERIFY, "--jobs", "2", "--game"});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Verifier, ASolutionThatMissesFailsTheRunAndEveryLevelGetsItsLine) {
    GameRun run = Verify({AssetPath("Solutions/Level1.json"), std::string(TAMBLIN_TEST_DATA) + "/levelscene/Level1Miss.json",
                          "/nonexistent/Level3.json"});
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("verifying: 3/3"), std::string::npos) << run.errors;
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 4u) << run.output << run.errors;
    // The shipped solution's ink and length change as the level is reworked; the line's shape does not.
    EXPECT_EQ(lines[0].rfind("level   1  won      ink ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("  stars 3/3  frames "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("level   1  NOT WON  ink    4  stars ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "/nonexistent/Level3.json  ERROR  cannot read solution file '/nonexistent/Level3.json': No such file or directory");
    EXPECT_EQ(lines[3], "3 levels: 1 won with their stars, robustly, 2 failed");
}

TEST(Verifier, AllSolutionsWinningPassesTheRun) {
    GameRun run = Verify({AssetPath("Solutions/Level1.json")});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Lines(run.output).back(), "1 level: 1 won with their stars, robustly, 0 failed");
    EXPECT_NE(run.output.find("  shaken 10/10\n"), std::string::npos) << run.output;
}

TEST(Verifier, ALevelWonOnlyByAHairFailsTheRun) {
    // Level 1 with two nets leaving a slit 0.04 high where its bridge starts: the shipped solution
    // starts in the slit and wins, but a stroke moved up or down by more than 0.02 starts only past
    // the nets, too short to reach the left wall, and the ball falls.
    testing::TempDataDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::copy(testing::SourcePath("assets"), assets, std::filesystem::copy_options::recursive);
    const std::string fixture = std::string(TAMBLIN_TEST_DATA) + "/levelscene/hair/";
    std::filesystem::copy_file(fixture + "Level1.json", assets / "Levels" / "Level1.json",
                               std::filesystem::copy_options::overwrite_existing);
    setenv("TAMBLIN_ASSETS", assets.c_str(), 1);
    GameRun run = Verify({fixture + "Level1Solution.json"});
    unsetenv("TAMBLIN_ASSETS");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 2u) << run.output << run.errors;
    EXPECT_EQ(lines[0].rfind("level   1  won      ink ", 0), 0u) << "the unshaken solution still wins: " << lines[0];
    EXPECT_NE(lines[0].find("  shaken 2/10  WON BY A HAIR"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "1 level: 0 won with their stars, robustly, 1 failed");
}

}  // namespace
}  // namespace tamblin::levelscene_test
