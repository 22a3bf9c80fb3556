#pragma once
// The sound output, through SDL2_mixer. Opening may fail (no device, headless runs never try):
// everything that plays sound then goes on silently, keeping time as if it were heard.

struct Mix_Chunk;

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
    // Plays a sound once on a channel no source holds (more are made when all are busy).
    static void PlayOneShot(Mix_Chunk* chunk, float volume);
};

}  // namespace engine
