/*
 * Renders short clips by summing tones and noise into one buffer. A Mix gets its full length when
 * made, each Add puts a sound on top of what is there, and Finish returns a scaled and faded copy.
 * Levels may pass 1 while mixing, since only Finish sets the peak. A sound that reaches past the
 * end of the buffer is cut there.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

double Oscillate(Wave wave, double phase) {
    double x = phase - std::floor(phase);
    switch (wave) {
        case Wave::Triangle: return 4.0 * std::abs(x - 0.5) - 1.0;
        case Wave::Square: return x < 0.5 ? 0.6 : -0.6;  // softened: a full square is harsh
        default: return std::sin(2.0 * std::numbers::pi * x);
    }
}

// Truncates, so 0.09 s gives 1984 samples. Negative times become 0, as a negative double must not
// be cast to an unsigned type.
std::size_t Index(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate); }

}  // namespace

Mix::Mix(double seconds) : samples_(Index(seconds), 0.0) {}

void Mix::Add(const Tone& t) {
    std::size_t first = Index(t.start), count = Index(t.length);
    double phase = 0.0, overtonePhase = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double time = static_cast<double>(i) / SampleRate;
        // Equal ratios in equal times: a glide from 1100 to 700 Hz passes about 877 Hz halfway,
        // not 900. Both pitches must be above zero.
        double hz = t.fromHz * std::pow(t.toHz / t.fromHz, time / t.length);
        hz *= 1.0 + t.vibratoDepth * std::sin(2.0 * std::numbers::pi * t.vibratoHz * time);
        // Summed step by step, so the wave stays continuous while the pitch moves.
        phase += hz / SampleRate;
        overtonePhase += 2.0 * hz / SampleRate;
        double envelope = time < t.attack ? time / t.attack : std::exp(-t.decay * (time - t.attack));
        double tail = std::min(1.0, (t.length - time) / 0.01);  // no click where the tone is cut
        double v = Oscillate(t.wave, phase) + t.overtone * Oscillate(Wave::Sine, overtonePhase);
        samples_[first + i] += t.gain * envelope * tail * v;
    }
}

void Mix::Add(const Noise& n) {
    std::size_t first = Index(n.start), count = Index(n.length);
    std::uint32_t state = n.seed;
    double low = 0.0;
    // The low-pass takes level away; this gives roughly the level of the raw hiss back.
    const double gainBack = std::sqrt((1.0 + n.smoothing) / std::max(1e-3, 1.0 - n.smoothing));
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        low = n.smoothing * low + (1.0 - n.smoothing) * white;
        double x = static_cast<double>(i) / static_cast<double>(count);
        // x stays below 1, so a rise of 1 never reaches the division by zero.
        double envelope = x < n.rise ? x / n.rise : (1.0 - x) / (1.0 - n.rise);
        samples_[first + i] += n.gain * envelope * low * gainBack;
    }
}

std::vector<double> Mix::Finish(double peak) const {
    std::vector<double> out = samples_;
    double loudest = 0.0;
    for (double s : out) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0) {
        for (double& s : out) s *= peak / loudest;
    }
    // 66 samples at each end, or half of a shorter clip, so the two fades never overlap.
    std::size_t fade = std::min(out.size() / 2, Index(0.003));
    for (std::size_t i = 0; i < fade; ++i) {
        double g = static_cast<double>(i) / static_cast<double>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

}  // namespace synth
