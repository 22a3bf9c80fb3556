#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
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

// A stand-in for the game that wins level 1 but, after its first start, fails every start whose
// count is a multiple of `failEvery`, as a game that cannot start on a loaded machine would.
std::filesystem::path FailingGame(const std::filesystem::path& dir, int failEvery) {
    const std::filesystem::path script = dir / "game.sh";
    std::ofstream(script) << "#!/bin/sh\n"
                             "n=$(($(cat \"$(dirname \"$0\")/count\" 2>/dev/null || echo 0) + 1))\n"
                             "echo $n > \"$(dirname \"$0\")/count\"\n"
                             "if [ $n -gt 1 ] && [ $((n % " << failEvery << ")) -eq 0 ]; then echo 'cannot open the display' >&2; exit 3; fi\n"
                             "echo '{\"frames\": 300, \"level\": {\"id\": 1, \"order\": 1, \"ink\": 30, \"stars\": 3, \"outcome\": \"win\"}}'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

TEST(Verifier, AShakenReplayThatCannotBePlayedIsPlayedOnceMoreAndThenNamed) {
    struct Case {
        int failEvery;
        int exitCode;
        const char* ending;
    };
    for (const Case& c : {Case{2, 0, "  shaken 10/10"}, Case{1, 1, "  shaken 0/10  SHAKEN REPLAY NOT PLAYED: the game failed (3): cannot open the display"}}) {
        SCOPED_TRACE(c.failEvery);
        testing::TempDataDir dir;
        const std::filesystem::path game = FailingGame(dir.path(), c.failEvery);
        const std::filesystem::path output = dir.path() / "output.txt";
        const std::string command = std::string(TAMBLIN_VERIFY) + " --jobs 1 --game " + game.string() + " " +
                                    AssetPath("Solutions/Level1.json") + " > " + output.string() + " 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        std::ifstream in(output);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, std::string("level   1  won      ink   30  stars 3/3  frames 300") + c.ending);
    }
}

}  // namespace
}  // namespace tamblin::levelscene_test
