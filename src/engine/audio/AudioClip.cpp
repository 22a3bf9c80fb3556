/*
 * Turns WAV data into clips in two stages. FromWav parses the bytes only to prove them readable
 * and to work out the length, then keeps them raw; samples() parses them again and converts them
 * to the mixer's format once a device is open. Load puts a cache by resource path in front, which
 * holds its clips until the program ends.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::string& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    // SDL takes the size as an int, so larger data could not be passed on without overflow.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells SDL to close rw itself, on failure too.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &size)) return nullptr;
    SDL_FreeWAV(buffer);
    // A frame is one sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 88200
    // bytes at 44100 Hz are 22050 frames, or 0.5 seconds. The check below keeps both divisions
    // from dividing by zero.
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return nullptr;
    float length = static_cast<float>(size / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
    return std::shared_ptr<AudioClip>(new AudioClip(name, bytes, length));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Find(path)) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        clip = FromWav(path, bytes.str());
        if (!clip) Log::Warning("Sound '{0}' is no WAV file", path);
    } else {
        Log::Warning("Sound '{0}' not found", path);
    }
    // A failure is cached as null too, so a bad path is searched for and logged once.
    cache[path] = clip;
    return clip;
}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioSamples> AudioClip::samples() {
    // Tested before converted_ is set, so asking while no device is open does not use up the
    // single attempt.
    if (!AudioDevice::isOpen()) return nullptr;
    if (converted_) return samples_;
    // Set before the work, so a failed conversion is not tried again: later calls return the
    // samples_ that stayed null.
    converted_ = true;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &size)) {
        Log::Warning("Sound '{0}' cannot be read: {1}", name_, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioDevice::kChannels,
                          AudioDevice::kFrequency) < 0) {
        Log::Warning("Sound '{0}' cannot be converted: {1}", name_, SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need more room than the input: 1000 bytes with a len_mult of 2
    // reserve 2000.
    std::vector<Uint8> work(static_cast<size_t>(size) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, size);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Sound '{0}' cannot be converted: {1}", name_, SDL_GetError());
        return nullptr;
    }
    // Without a conversion len_cvt does not apply and the loaded size counts. The division below
    // drops an odd last byte.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : size;
    auto pcm = std::make_shared<AudioSamples>(bytes / sizeof(int16_t));
    std::memcpy(pcm->data(), work.data(), pcm->size() * sizeof(int16_t));
    samples_ = std::move(pcm);
    return samples_;
}

}  // namespace engine
