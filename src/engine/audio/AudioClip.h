#pragma once
// A sound loaded from a WAV resource ("Sound/Button" finds assets/Sound/Button.wav). Its length
// is known without an audio device; the mixer's copy is made when a device is open.

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip {
public:
    // The clip at a resource path, loaded once; null (logged once) when missing or no WAV.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // From WAV bytes; null when they are no WAV.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::string& bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    // The sound in the mixer's format, made on first use; null while no device is open, or when
    // the WAV cannot be converted.
    std::shared_ptr<const AudioSamples> samples();

private:
    AudioClip(std::string name, std::string bytes, float length)
        : name_(std::move(name)), bytes_(std::move(bytes)), length_(length) {}

    std::string name_;
    std::string bytes_;
    float length_;
    std::shared_ptr<const AudioSamples> samples_;
    bool converted_ = false;
};

}  // namespace engine
