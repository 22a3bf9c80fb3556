#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/media/Textures.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

std::string Source(const std::string& relative) { return testing::SourcePath(relative).string(); }
std::string Data(const std::string& name) { return std::string(TAMBLIN_TEST_DATA) + "/economy/" + name; }

// Pixels of the beach ball's teal panel (ball 7) in a screenshot; no other picture of the game
// uses that colour.
int TealPixels(const std::string& png) {
    auto image = engine::Textures::LoadFile(png);
    if (!image) return -1;
    int count = 0;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const engine::Pixel p = image->GetPixel(x, y);
            count += std::abs(p.r - 0x26) < 12 && std::abs(p.g - 0xC6) < 12 && std::abs(p.b - 0xDA) < 12 ? 1 : 0;
        }
    }
    return count;
}

// Home, the skin button, ball 7 bought for 1500 of 2000 coins, back to Home and on to level 1,
// whose ball wears the skin bought.
TEST(ShopWalk, ABallBoughtInTheShopIsTheBallOfTheNextLevel) {
    testing::TempDataDir dir;
    const std::string shot = (dir.path() / "level.png").string();
    testing::GameRun run = testing::RunHeadless(
        {"--input", Source("assets/InputScripts/ShopBuyBall.json"), "--remote-config",
         Source("tests/data/economy/coins2000.json"), "--frames", "420", "--screenshot", shot, "--data-dir",
         dir.path().string()});
    ASSERT_TRUE(testing::Succeeded(run));
    EXPECT_EQ(run.result["scene"], "Level1");
    EXPECT_EQ(run.result["coins"], 500);
    EXPECT_GT(TealPixels(shot), 50) << "the level's ball is the beach ball";

    testing::TempDataDir fresh;
    const std::string plain = (fresh.path() / "level.png").string();
    testing::GameRun before = testing::RunHeadless({"--scene", "Level1", "--frames", "30", "--screenshot", plain, "--data-dir",
                                                    fresh.path().string()});
    ASSERT_TRUE(testing::Succeeded(before));
    EXPECT_EQ(TealPixels(plain), 0) << "a fresh install plays with the plain ball";
}

// Level 15 (a chapter level) won with three stars pays 20; the chapter box's video opens the
// lucky spin, whose first spin of an install stops on x10: 200 more.
TEST(ShopWalk, TheChapterBoxLuckySpinPaysTenTimesTheStarCoins) {
    testing::TempDataDir dir;
    testing::GameRun run = testing::RunHeadless(
        {"--solution", Source("assets/Solutions/Level15.json"), "--input", Source("assets/InputScripts/LuckySpinClaim.json"),
         "--ad-frames", "120", "--frames", "1700", "--data-dir", dir.path().string()});
    ASSERT_TRUE(testing::Succeeded(run));
    EXPECT_EQ(run.result["coins"], 520) << run.output;
    EXPECT_EQ(run.result["dialogs"], nlohmann::json::array({"LevelResultDialog"}));
    EXPECT_NE((run.output + run.errors).find(R"({"args":["lucky_spin_panel","result","10"])"), std::string::npos);
}

// Level 12 won with two stars (its solution and a wasted line) where every such win may show the
// more-solutions page: it shows, then either times out to the result page or, through its video,
// opens the solution sheet along with the result page (the script presses it at frame 450).
TEST(ShopWalk, AWinBelowThreeStarsGoesThroughTheMoreSolutionsPage) {
    struct Case {
        const char* name;
        std::vector<std::string> more;
        bool sheet;
    };
    const Case cases[] = {
        {"left alone for eight seconds", {}, false},
        {"its video watched", {"--input", Data("more_solutions_video.json"), "--ad-frames", "60"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int frames : {420, 1000}) {
            testing::TempDataDir dir;
            std::vector<std::string> arguments = {"--solution", Data("level12_two_stars.json"), "--remote-config",
                                                  Data("continue_every_win.json"), "--frames", std::to_string(frames),
                                                  "--data-dir", dir.path().string()};
            arguments.insert(arguments.end(), c.more.begin(), c.more.end());
            testing::GameRun run = testing::RunHeadless(arguments);
            ASSERT_TRUE(testing::Succeeded(run));
            EXPECT_EQ(run.result["level"]["stars"], 2);
            const bool early = frames == 420;
            EXPECT_EQ(run.result["dialogs"], nlohmann::json::array({early ? "GameContinueDialog" : "LevelResultDialog"}))
                << frames;
            const bool timedOut = (run.output + run.errors).find(R"(["gamecontinue","time_out",""])") != std::string::npos;
            EXPECT_EQ(timedOut, !early && !c.sheet);
            EXPECT_EQ((run.output + run.errors).find("Solution sheet for L012_012") != std::string::npos, !early && c.sheet);
        }
    }
}

}  // namespace
}  // namespace tamblin
