#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

std::string Source(const std::string& relative) { return testing::SourcePath(relative).string(); }
std::string Data(const std::string& name) { return std::string(TAMBLIN_TEST_DATA) + "/economy/" + name; }

// Whole runs of the game against the desktop stand-in: the coins each walk ends with.
TEST(EconomyWalk, CoinsEarnedAndSpentThroughTheStandInVideoAndTheHintDialogs) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int coins;
        const char* scene;
        bool sheet;  // the solution sheet opened
    };
    // Level 2 is made a video level of the result page by the configuration; its solution
    // earns three stars, and the script then presses the page's video button.
    const std::vector<std::string> win = {"--solution", Source("assets/Solutions/Level2.json"), "--input",
                                          Source("assets/InputScripts/WinPageVideo.json"), "--remote-config",
                                          Data("winpage_level2.json"), "--ad-frames", "120", "--frames", "900"};
    // The script presses the level's hint button, then the dialog's button (OK, or watch).
    const std::vector<std::string> hint = {"--scene", "Level3", "--input", Source("assets/InputScripts/HintByCoins.json"),
                                           "--ad-frames", "60", "--frames", "300"};
    auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    const Case cases[] = {
        {"a first 3-star win pays 20, the video 100 more", win, 420, "Level2", false},
        {"a skipped video pays nothing", with(win, {"--ad-skip"}), 320, "Level2", false},
        {"a coin hint takes 200", hint, 100, "Level3", true},
        {"150 coins: the hint is paid by the video", with(hint, {"--remote-config", Data("coins150.json")}), 150, "Level3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDataDir dir;
        testing::GameRun run = testing::RunHeadless(with(c.arguments, {"--data-dir", dir.path().string()}));
        ASSERT_TRUE(testing::Succeeded(run));
        EXPECT_EQ(run.result["coins"], c.coins) << run.output;
        EXPECT_EQ(run.result["scene"], c.scene);
        EXPECT_EQ((run.output + run.errors).find("Solution sheet for L003_003") != std::string::npos, c.sheet);
    }
}

}  // namespace
}  // namespace tamblin
