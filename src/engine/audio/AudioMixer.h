#pragma once
// Mixes the sounds that play, a channel each, into the output: every channel at its own volume
// under a master volume, looped or once, paused or going on. AudioDevice feeds its output with it.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Sound as the mixer takes it: signed 16-bit samples in the machine's byte order, the output's
// channels interleaved, at the output's rate.
using AudioSamples = std::vector<int16_t>;

class AudioMixer {
public:
    // A channel that no one holds and nothing plays on (more are made when there is none), now held.
    int Acquire();
    // Stops the channel and lets others have it.
    void Release(int channel);

    // Plays `sound` on `channel` from its start (replacing what played there), at `volume` (0 to 1).
    void Play(int channel, std::shared_ptr<const AudioSamples> sound, bool loop, float volume);
    // The same on a channel no one holds, given back once the sound has ended.
    void PlayOnce(std::shared_ptr<const AudioSamples> sound, float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void SetVolume(int channel, float volume);
    void SetMasterVolume(float volume);
    // A sound is on the channel and has not ended (paused counts).
    bool IsPlaying(int channel) const;

    // Writes the next `count` samples of the mix to `out` and moves every sound on by as much.
    void Mix(int16_t* out, size_t count);

private:
    struct Channel {
        std::shared_ptr<const AudioSamples> sound;
        size_t position = 0;  // next sample
        bool playing = false;
        bool paused = false;
        bool loop = false;
        bool held = false;
        float volume = 1.0f;
    };
    Channel* At(int channel);
    int Free();

    std::vector<Channel> channels_;
    float master_ = 1.0f;
};

}  // namespace engine
