#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

// The whole game, headless, from the title screen through a run: round 1 won, round 2 lost, the
// continue offer declined; the run's page has paid for round 1.
TEST(ChallengeWalk, TitleScreenToTheEndOfARunPaysThePassedRound) {
    testing::TempDataDir dir;
    std::filesystem::copy(testing::SourcePath("tests/data/challenge/unlocked"), dir.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    testing::GameRun run = testing::RunHeadless({"--input", testing::SourcePath("assets/InputScripts/ChallengeWalk.json").string(),
                                                 "--frames", "1000", "--data-dir", dir.path().string()});
    ASSERT_TRUE(testing::Succeeded(run));
    EXPECT_EQ(run.result["scene"], "Challenge72");
    EXPECT_EQ(run.result["dialogs"], nlohmann::json::array({"ChallengeResultDialog"}));
    EXPECT_EQ(run.result["challenge"]["round"], 2);
    EXPECT_EQ(run.result["challenge"]["outcome"], "fail");
    EXPECT_EQ(run.result["coins"], 305) << "300 to start with and 5 for round 1";
}

}  // namespace
}  // namespace tamblin
