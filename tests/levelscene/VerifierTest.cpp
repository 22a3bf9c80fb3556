#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelscene/GameRun.h"

namespace tamblin::levelscene_test {
namespace {

std::string Fixture(const std::string& name) { return "'" + std::string(TAMBLIN_TEST_DATA) + "/levelscene/" + name + "'"; }

TEST(Verifier, ASolutionThatMissesFailsTheRunAndEveryLevelGetsItsLine) {
    GameRun run = RunProgram(TAMBLIN_VERIFY, "--jobs 2 '" + AssetPath("Solutions/Level1.json") + "' " + Fixture("Level1Miss.json") +
                                                 " /nonexistent/Level3.json");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("verifying: 3/3"), std::string::npos) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u) << run.errors;
    EXPECT_EQ(run.lines[0], "level   1  won      ink   35  stars 3/3  frames 480");
    EXPECT_EQ(run.lines[1].rfind("level   1  NOT WON  ink    4  stars ", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.lines[2], "/nonexistent/Level3.json  ERROR  cannot read solution file '/nonexistent/Level3.json'");
    EXPECT_EQ(run.lines[3], "3 levels: 1 won with their stars, 2 failed");
}

TEST(Verifier, AllSolutionsWinningPassesTheRun) {
    GameRun run = RunProgram(TAMBLIN_VERIFY, "'" + AssetPath("Solutions/Level1.json") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.lastLine, "1 levels: 1 won with their stars, 0 failed");
}

}  // namespace
}  // namespace tamblin::levelscene_test
