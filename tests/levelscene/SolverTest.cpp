#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/levels/Solution.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin::levelscene_test {
namespace {

using testing::GameRun;

// A pit between two pillars, the ball above the left one, the goal on the right one.
TEST(Solver, FindsTheBridgeOverATinyLevelsPitTheSameWayEachTime) {
    testing::TempDataDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::copy(testing::SourcePath("assets"), assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::string(TAMBLIN_TEST_DATA) + "/levelscene/tiny/Level1.json", assets / "Levels" / "Level1.json",
                               std::filesystem::copy_options::overwrite_existing);
    auto solve = [&] {
        return testing::RunGame({(assets / "Levels" / "Level1.json").string(), "--seed", "3", "--explore", "300", "--refine", "40",
                                 "--jobs", "2", "--dry-run"},
                                // RunGame puts the game binary first; the solver plays in itself and needs none.
                                {"sh", "-c", "solver=$0; shift; exec \"$solver\" \"$@\"", TAMBLIN_SOLVE});
    };
    const GameRun run = solve();
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find(" 1 stroke(s), shaken "), std::string::npos) << run.output;
    const size_t json = run.output.find("{\"level\"");
    ASSERT_NE(json, std::string::npos) << run.output;
    std::string error;
    auto solution = Solution::Parse(run.output.substr(json), error);
    ASSERT_TRUE(solution) << error;
    ASSERT_EQ(solution->strokes.size(), 1u);
    // A line over the pit (x -0.8 to 0.8), wider than it, to rest on both pillars.
    const auto& points = solution->strokes[0].points;
    const auto [left, right] = std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_GT(right->x - left->x, 1.6f);
    EXPECT_LT(left->x, -0.6f);
    EXPECT_GT(right->x, 0.6f);
    // The first line tells the time taken; everything after it follows from the seed.
    auto found = [](const std::string& output) { return output.substr(output.find('\n')); };
    EXPECT_EQ(found(solve().output), found(run.output)) << "the same seed finds the same solution";
}

}  // namespace
}  // namespace tamblin::levelscene_test
