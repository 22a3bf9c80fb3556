#pragma once
// Where a level's screenshot and the last replay video are kept.

#include <memory>
#include <string>

#include "engine/media/Texture2D.h"

namespace tamblin {

class ImageUtil {
public:
    ImageUtil() = delete;

    // "level{id}_sucess.png" or "level{id}_failure.png"; `level` is a level id.
    static std::string GetScreenshotFileName(bool isWin, int level);
    // The platform's image folder joined with the file name; the bare name without a platform.
    static std::string GetScreenshotFilePath(bool isWin, int level);
    // The cached video folder joined with the app's name and ".mp4".
    static std::string GetVideoFilePath();
    // Null when the file is missing or holds no PNG or JPEG image.
    static std::shared_ptr<engine::Texture2D> LoadImageFromFile(const std::string& filePath);
    // The image resource at `resPath`, or null.
    static std::shared_ptr<engine::Texture2D> LoadTextureFromResoures(const std::string& resPath);
};

}  // namespace tamblin
