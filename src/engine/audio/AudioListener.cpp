/*
 * Keeps the master volume in one global float, so it reads back even with no device open.
 */
#include "engine/audio/AudioListener.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
float g_volume = 1.0f;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    // Rounds to a whole step: 0.5 of 128 gives 64.
    if (AudioDevice::isOpen()) Mix_MasterVolume(static_cast<int>(std::lround(g_volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
