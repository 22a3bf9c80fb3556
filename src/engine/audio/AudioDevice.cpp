#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

int AudioDevice::AcquireChannel() {
    if (!g_open) return -1;
    for (size_t i = 0; i < g_channels.size(); ++i) {
        if (!g_channels[i]) {
            g_channels[i] = true;
            return static_cast<int>(i);
        }
    }
    int channel = static_cast<int>(g_channels.size());
    Mix_AllocateChannels(channel + 8);
    g_channels.resize(static_cast<size_t>(channel + 8), false);
    g_channels[static_cast<size_t>(channel)] = true;
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    if (!g_open || channel < 0 || static_cast<size_t>(channel) >= g_channels.size()) return;
    Mix_HaltChannel(channel);
    g_channels[static_cast<size_t>(channel)] = false;
}

}  // namespace engine
