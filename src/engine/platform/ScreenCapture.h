#pragma once
// Reads what the open display shows (the frame drawn so far, before it is presented) into
// textures and files.

#include <filesystem>
#include <memory>

#include "engine/media/Texture2D.h"
#include "engine/media/VideoFrame.h"
#include "engine/render/DrawList.h"

namespace engine {

class ScreenCapture {
public:
    // The rectangle (pixels from the bottom-left corner, clipped to the screen) as a new opaque
    // texture; null when no display is open or the rectangle is empty.
    static std::shared_ptr<Texture2D> Read(const ScreenRect& rect);
    // The whole frame, as it lies in memory, into `frame` (its buffer reused), every step-th pixel
    // of every step-th row; false when no display is open or the display has no frame to give.
    static bool CopyFrame(VideoFrame& frame, int step = 1);
    // The whole screen as a PNG file, replaced atomically; false (logged) on failure.
    static bool SaveScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
