/*
 * Checks that screenshot paths join the platform's picture folder with the level number and
 * outcome, and that the replay path joins Reg's video folder with the app name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/Reg.h"
#include "game/shell/DefaultAPI.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/ProcessState.h"

namespace tamblin {
namespace {

class FolderPlatform : public DefaultAPI {
public:
    std::string GetImageSavePath() override { return "/pics"; }
    std::string GetAppName() override { return "Tamblin"; }
};

TEST(ImageUtilTest, ScreenshotAndReplayPaths) {
    // The first check needs Reg without a platform, whatever an earlier test left there.
    ProcessState::ResetForTests();
    EXPECT_EQ(ImageUtil::GetScreenshotFilePath(true, 12), "level12_sucess.png") << "no platform: the bare name";
    Reg::PlatformAPI = std::make_shared<FolderPlatform>();
    Reg::videoSavedPath = "/videos";
    EXPECT_EQ(ImageUtil::GetScreenshotFilePath(true, 12), "/pics/level12_sucess.png");
    EXPECT_EQ(ImageUtil::GetScreenshotFilePath(false, 7), "/pics/level7_failure.png");
    EXPECT_EQ(ImageUtil::GetVideoFilePath(), "/videos/Tamblin.mp4");
    // Reg is shared by the whole process, so the platform and video path must not leak into later
    // tests.
    ProcessState::ResetForTests();
}

}  // namespace
}  // namespace tamblin
