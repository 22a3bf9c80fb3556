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

}  // namespace
}  // namespace tamblin
