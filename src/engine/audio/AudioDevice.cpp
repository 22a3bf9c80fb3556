#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {
bool g_open = false;
bool g_reported = false;
std::vector<bool> g_channels;  // in use, by channel number
}  // namespace

bool AudioDevice::Open() {
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (!g_reported) Log::Warning("No audio device ({0}); sounds are silent", SDL_GetError());
        g_reported = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_open = true;
    g_channels.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), false);
    return true;
}

void AudioDevice::Close() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
    g_channels.clear();
}

bool AudioDevice::isOpen() { return g_open; }

namespace {
// A channel no source holds and nothing plays on; more channels are made when there is none.
int FreeChannel() {
    for (size_t i = 0; i < g_channels.size(); ++i) {
        if (!g_channels[i] && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    int channel = static_cast<int>(g_channels.size());
    Mix_AllocateChannels(channel + 8);
    g_channels.resize(static_cast<size_t>(channel + 8), false);
    return channel;
}
}  // namespace

int AudioDevice::AcquireChannel() {
    if (!g_open) return -1;
    int channel = FreeChannel();
    g_channels[static_cast<size_t>(channel)] = true;
    return channel;
}

void AudioDevice::PlayOneShot(Mix_Chunk* chunk, float volume) {
    if (!g_open || !chunk) return;
    int channel = FreeChannel();
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

void AudioDevice::ReleaseChannel(int channel) {
    if (!g_open || channel < 0 || static_cast<size_t>(channel) >= g_channels.size()) return;
    Mix_HaltChannel(channel);
    g_channels[static_cast<size_t>(channel)] = false;
}

}  // namespace engine
