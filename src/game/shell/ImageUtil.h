#pragma once
// Where a level's screenshot and the last replay video are kept.

#include <string>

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
};

}  // namespace tamblin
