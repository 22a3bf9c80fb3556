/*
 * Holds the process's single output device and the mixer that feeds it. SDL calls Feed from its
 * own audio thread, so while the device is open the other calls reach g_mixer through WithMixer,
 * which locks the callback out. With no device they do nothing, apart from the master volume,
 * which is remembered for the next Open.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

SDL_AudioDeviceID g_device = 0;
// Shared by both failure paths of Open, so repeated attempts log one warning between them.
bool g_reported = false;
AudioMixer g_mixer;
float g_master = 1.0f;  // kept while no device is open, for the next one

// SDL counts bytes and the mixer counts single samples: 4096 bytes are 2048 samples, or 1024
// stereo frames.
void Feed(void*, Uint8* stream, int bytes) { g_mixer.Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2); }

// Runs `change` on the mixer while the output's callback waits; nothing while no device is open.
template <class Change>
void WithMixer(Change&& change) {
    if (!g_device) return;
    SDL_LockAudioDevice(g_device);
    change(g_mixer);
    SDL_UnlockAudioDevice(g_device);
}

}  // namespace

bool AudioDevice::Open() {
    if (g_device) return true;
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = Feed;
    SDL_AudioSpec have{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!g_reported) Log::Warning("No audio ({0}); sounds are silent", SDL_GetError());
        g_reported = true;
        return false;
    }
    // The last 0 allows no change of format, so SDL converts for the hardware if it must and Feed
    // can rely on the wanted format.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        if (!g_reported) Log::Warning("No audio device ({0}); sounds are silent", SDL_GetError());
        g_reported = true;
        // The subsystem stays: stopping it waits for its device watcher, a tenth of a second.
        return false;
    }
    // A newly opened device is paused, so the callback is not running yet and the mixer can be set
    // up without the lock. Unpausing has to come last.
    g_mixer = AudioMixer();
    g_mixer.SetMasterVolume(g_master);
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void AudioDevice::Close() {
    if (!g_device) return;
    // Closing ends the callback first, which is why the mixer can then be replaced without a lock.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixer = AudioMixer();
}

bool AudioDevice::isOpen() { return g_device != 0; }

int AudioDevice::AcquireChannel() {
    // Stays -1 when WithMixer skips the call; the mixer ignores that number.
    int channel = -1;
    WithMixer([&](AudioMixer& m) { channel = m.Acquire(); });
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    WithMixer([&](AudioMixer& m) { m.Release(channel); });
}

void AudioDevice::Play(int channel, std::shared_ptr<const AudioSamples> sound, bool loop, float volume) {
    WithMixer([&](AudioMixer& m) { m.Play(channel, std::move(sound), loop, volume); });
}

void AudioDevice::Halt(int channel) {
    WithMixer([&](AudioMixer& m) { m.Halt(channel); });
}

void AudioDevice::Pause(int channel) {
    WithMixer([&](AudioMixer& m) { m.Pause(channel); });
}

void AudioDevice::Resume(int channel) {
    WithMixer([&](AudioMixer& m) { m.Resume(channel); });
}

void AudioDevice::SetVolume(int channel, float volume) {
    WithMixer([&](AudioMixer& m) { m.SetVolume(channel, volume); });
}

void AudioDevice::SetMasterVolume(float volume) {
    // Stored outside WithMixer, so that a volume set while no device is open is not lost.
    g_master = volume;
    WithMixer([&](AudioMixer& m) { m.SetMasterVolume(volume); });
}

void AudioDevice::PlayOneShot(std::shared_ptr<const AudioSamples> sound, float volume) {
    if (!sound) return;
    WithMixer([&](AudioMixer& m) { m.PlayOnce(std::move(sound), volume); });
}

}  // namespace engine
