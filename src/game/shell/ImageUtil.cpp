/*
 * Builds the paths for screenshots and the replay video from the platform's folders and names, and
 * passes image loading on to the engine.
 */
#include "game/shell/ImageUtil.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/media/Textures.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

std::string ImageUtil::GetScreenshotFileName(bool isWin, int level) {
    // Level 12 gives "level12_sucess.png" when won. The spelling is part of the stored name, so
    // changing it would lose sight of files already saved.
    return fmt::format("level{0}_{1}.png", level, isWin ? "sucess" : "failure");
}

std::string ImageUtil::GetScreenshotFilePath(bool isWin, int level) {
    const std::string folder = Reg::PlatformAPI ? Reg::PlatformAPI->GetImageSavePath() : std::string();
    return (std::filesystem::path(folder) / GetScreenshotFileName(isWin, level)).string();
}

std::string ImageUtil::GetVideoFilePath() {
    const std::string app = Reg::PlatformAPI ? Reg::PlatformAPI->GetAppName() : std::string();
    // Uses the folder cached by DontDestroyLoader, so its Awake must have run; before that the
    // folder part may be missing.
    return (std::filesystem::path(Reg::videoSavedPath) / (app + ".mp4")).string();
}

std::shared_ptr<engine::Texture2D> ImageUtil::LoadImageFromFile(const std::string& filePath) {
    return engine::Textures::LoadFile(filePath);
}

std::shared_ptr<engine::Texture2D> ImageUtil::LoadTextureFromResoures(const std::string& resPath) {
    return engine::Textures::LoadFromResources(resPath);
}

}  // namespace tamblin
