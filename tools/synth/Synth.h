#pragma once
// A tiny additive synthesizer: tones with a pitch glide, a few waveforms and an attack/decay
// envelope, and filtered noise, mixed into one buffer.

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 22050;

enum class Wave { Sine, Triangle, Square };

struct Tone {
    double start = 0.0;      // seconds into the clip
    double length = 0.1;     // seconds
    double fromHz = 440.0;   // pitch at the start, gliding exponentially to toHz at the end
    double toHz = 440.0;
    Wave wave = Wave::Sine;
    double gain = 0.5;
    double attack = 0.005;   // seconds to full level
    double decay = 8.0;      // exponential decay rate after the attack (1/s)
    double overtone = 0.0;   // level of the octave above, for a brighter, bell-like colour
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
};

struct Noise {
    double start = 0.0;
    double length = 0.2;
    double gain = 0.2;
    double smoothing = 0.9;  // one-pole low-pass: 0 is raw hiss, near 1 a soft rumble
    double rise = 0.5;       // fraction of the length spent swelling, the rest fading
    std::uint32_t seed = 1;
};

class Mix {
public:
    explicit Mix(double seconds);
    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Scales to a peak of `peak` and fades the very ends, so clips start and stop without a click.
    std::vector<double> Finish(double peak = 0.7) const;

private:
    std::vector<double> samples_;
};

}  // namespace synth
