#pragma once
// The sound output, through SDL2_mixer. Opening may fail (no device, headless runs never try):
// everything that plays sound then goes on silently, keeping time as if it were heard.

namespace engine {

class AudioDevice {
public:
    // True when the device is open afterwards; a failure is logged once.
    static bool Open();
    static void Close();
    static bool isOpen();
    // A mixer channel of its own for a source, or -1 when silent; Release gives it back.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
};

}  // namespace engine
