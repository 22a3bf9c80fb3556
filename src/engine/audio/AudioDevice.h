#pragma once
// The sound output: an SDL audio device fed by an AudioMixer. Opening may fail (no device, headless
// runs never try): everything that plays sound then goes on silently, keeping time as if it were heard.
// Internal to the engine: only src/engine includes it (tests may).

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
public:
    // The mixer's format: AudioSamples at this rate, with this many channels.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // True when the device is open afterwards; a failure is logged once.
    static bool Open();
    static void Close();
    static bool isOpen();

    // The calls of AudioMixer, made while the output waits; a channel of -1 (no device) is ignored.
    static int AcquireChannel();  // -1 while no device is open
    static void ReleaseChannel(int channel);
    static void Play(int channel, std::shared_ptr<const AudioSamples> sound, bool loop, float volume);
    static void Halt(int channel);
    static void Pause(int channel);
    static void Resume(int channel);
    static void SetVolume(int channel, float volume);
    static void SetMasterVolume(float volume);
    // Plays a sound once over whatever plays, on a channel of its own.
    static void PlayOneShot(std::shared_ptr<const AudioSamples> sound, float volume);
};

}  // namespace engine
