/*
 * Passes capture requests on to whichever display is current at the time of the call, looked up
 * anew each time, and turns its absence into null or false; only the screenshot request also logs
 * that case here.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/log/Log.h"
#include "engine/platform/Display.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::Read(const ScreenRect& rect) {
    Display* display = Display::Current();
    if (!display) return nullptr;
    return display->ReadPixels(rect);
}

bool ScreenCapture::CopyFrame(VideoFrame& frame, int step) {
    Display* display = Display::Current();
    return display && display->CopyFrame(frame, step);
}

bool ScreenCapture::SaveScreenshot(const std::filesystem::path& path) {
    Display* display = Display::Current();
    if (!display) {
        Log::Error("Screenshot '{0}' failed: no display", path.string());
        return false;
    }
    return display->SaveScreenshot(path);
}

}  // namespace engine
