/*
 * Keeps a growing list of channels, numbered by index, and adds their sounds into one buffer. A
 * channel is free when it is neither held nor playing: Acquire holds it until Release, while
 * PlayOnce leaves it unheld, so it comes free by itself when Mix reaches the end of the sound. The
 * class has no lock of its own, so callers must keep Mix from running beside the other calls.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

AudioMixer::Channel* AudioMixer::At(int channel) {
    // The pointer is good only until channels_ grows, which Free can cause.
    return channel >= 0 && static_cast<size_t>(channel) < channels_.size() ? &channels_[static_cast<size_t>(channel)] : nullptr;
}

int AudioMixer::Free() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].held && !channels_[i].playing) return static_cast<int>(i);
    }
    // Grows by eight and returns the first new index: going from 8 to 16 channels gives 8.
    channels_.resize(channels_.size() + 8);
    return static_cast<int>(channels_.size() - 8);
}

int AudioMixer::Acquire() {
    int channel = Free();
    channels_[static_cast<size_t>(channel)].held = true;
    return channel;
}

void AudioMixer::Release(int channel) {
    if (Channel* c = At(channel)) *c = Channel{};
}

void AudioMixer::Play(int channel, std::shared_ptr<const AudioSamples> sound, bool loop, float volume) {
    Channel* c = At(channel);
    if (!c) return;
    // Must come before the move below empties `sound`. Mix relies on this flag: it dereferences
    // the sound of a playing channel, and a looped empty one would be read out of range.
    c->playing = sound && !sound->empty();
    c->sound = std::move(sound);
    c->position = 0;
    c->paused = false;
    c->loop = loop;
    c->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::PlayOnce(std::shared_ptr<const AudioSamples> sound, float volume) { Play(Free(), std::move(sound), false, volume); }

void AudioMixer::Halt(int channel) {
    if (Channel* c = At(channel)) c->playing = false;
}

void AudioMixer::Pause(int channel) {
    if (Channel* c = At(channel)) c->paused = true;
}

void AudioMixer::Resume(int channel) {
    if (Channel* c = At(channel)) c->paused = false;
}

void AudioMixer::SetVolume(int channel, float volume) {
    if (Channel* c = At(channel)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

bool AudioMixer::IsPlaying(int channel) const {
    return channel >= 0 && static_cast<size_t>(channel) < channels_.size() && channels_[static_cast<size_t>(channel)].playing;
}

void AudioMixer::Mix(int16_t* out, size_t count) {
    std::memset(out, 0, count * sizeof(int16_t));
    for (Channel& c : channels_) {
        // A paused channel keeps its position, so Resume goes on from the same sample.
        if (!c.playing || c.paused) continue;
        // Volumes as a fraction of 256, so a sample is scaled with integers alone.
        const int32_t gain = static_cast<int32_t>(std::lround(c.volume * master_ * 256.0f));
        const AudioSamples& samples = *c.sound;
        for (size_t i = 0; i < count; ++i) {
            // The end is noticed only when one more sample is wanted, so a sound that ends exactly
            // with the buffer counts as playing until the next Mix.
            if (c.position >= samples.size()) {
                if (!c.loop) {
                    c.playing = false;  // the sound itself is let go on the main thread
                    break;
                }
                c.position = 0;
            }
            // With volume and master both 0.5 the gain is 64, so a sample of 8000 adds 2000.
            int32_t mixed = out[i] + samples[c.position++] * gain / 256;
            // Clamped after every channel, so loud sounds flatten instead of wrapping round: 30000
            // plus 10000 gives 32767.
            out[i] = static_cast<int16_t>(std::clamp(mixed, int32_t{-32768}, int32_t{32767}));
        }
    }
}

}  // namespace engine
