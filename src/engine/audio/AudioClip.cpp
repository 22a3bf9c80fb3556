#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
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
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &size)) return nullptr;
    SDL_FreeWAV(buffer);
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
    cache[path] = clip;
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
    if (!AudioDevice::isOpen()) return nullptr;
    if (!chunk_) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    return chunk_;
}

}  // namespace engine
