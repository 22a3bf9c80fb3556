#include "Cues.h"

#include "Synth.h"

namespace synth {

namespace {

// Equal-tempered pitches used below.
constexpr double C4 = 261.63, E4 = 329.63, A4 = 440.00;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, B5 = 987.77;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

// A soft, round tap: a short sine drop with a hint of octave.
std::vector<double> Button() {
    Mix m(0.09);
    m.Add(Tone{.length = 0.09, .fromHz = 1100, .toHz = 700, .gain = 0.6, .attack = 0.002, .decay = 45,
               .overtone = 0.25});
    return m.Finish(0.6);
}

// A breathy swoosh rising in pitch, with a faint sine sweep under it.
std::vector<double> SceneTransition() {
    Mix m(0.38);
    m.Add(Noise{.length = 0.38, .gain = 0.35, .smoothing = 0.93, .rise = 0.55, .seed = 7});
    m.Add(Tone{.length = 0.38, .fromHz = 240, .toHz = 720, .gain = 0.18, .attack = 0.12, .decay = 4});
    return m.Finish(0.55);
}

// A bright two-note coin chime.
std::vector<double> Collect() {
    Mix m(0.32);
    m.Add(Tone{.length = 0.1, .fromHz = B5, .toHz = B5, .gain = 0.45, .attack = 0.002, .decay = 18, .overtone = 0.3});
    m.Add(Tone{.start = 0.07, .length = 0.25, .fromHz = E6, .toHz = E6, .gain = 0.5, .attack = 0.002, .decay = 11,
               .overtone = 0.3});
    return m.Finish(0.65);
}

// The ball in the goal: a warm upward "bloop" over a soft thump.
std::vector<double> Hit() {
    Mix m(0.36);
    m.Add(Tone{.length = 0.12, .fromHz = 160, .toHz = 70, .gain = 0.5, .attack = 0.002, .decay = 30});
    m.Add(Tone{.start = 0.02, .length = 0.32, .fromHz = C5, .toHz = G5, .wave = Wave::Triangle, .gain = 0.45,
               .attack = 0.01, .decay = 7, .overtone = 0.15});
    return m.Finish(0.7);
}

// A quick happy arpeggio up to the high C, the last note held.
std::vector<double> Cheer() {
    Mix m(0.72);
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        double at = 0.075 * i;
        m.Add(Tone{.start = at, .length = i == 3 ? 0.45 : 0.16, .fromHz = notes[i], .toHz = notes[i],
                   .wave = Wave::Triangle, .gain = 0.42, .attack = 0.004, .decay = i == 3 ? 4.5 : 12.0,
                   .overtone = 0.2, .vibratoHz = i == 3 ? 6.0 : 0.0, .vibratoDepth = i == 3 ? 0.006 : 0.0});
    }
    return m.Finish(0.7);
}

// Three falling notes, the last sagging a little: sad but gentle.
std::vector<double> GameOver() {
    Mix m(0.8);
    const double notes[] = {A4, E4, C4};
    for (int i = 0; i < 3; ++i) {
        double at = 0.17 * i;
        double to = i == 2 ? notes[i] * 0.94 : notes[i];
        m.Add(Tone{.start = at, .length = i == 2 ? 0.46 : 0.2, .fromHz = notes[i], .toHz = to,
                   .wave = Wave::Triangle, .gain = 0.45, .attack = 0.008, .decay = i == 2 ? 4.0 : 9.0,
                   .vibratoHz = 5, .vibratoDepth = 0.01});
    }
    return m.Finish(0.65);
}

// Three stars: an overlapping sparkle of bell notes climbing to a high shimmer.
std::vector<double> FullStars() {
    Mix m(0.9);
    const double notes[] = {E5, G5, B5, E6, G6};
    for (int i = 0; i < 5; ++i) {
        double at = 0.09 * i;
        m.Add(Tone{.start = at, .length = 0.9 - at, .fromHz = notes[i], .toHz = notes[i], .gain = 0.32,
                   .attack = 0.002, .decay = 6, .overtone = 0.45});
    }
    m.Add(Noise{.start = 0.36, .length = 0.4, .gain = 0.04, .smoothing = 0.1, .rise = 0.2, .seed = 3});
    return m.Finish(0.7);
}

}  // namespace

std::vector<Cue> AllCues() {
    return {{"Button", Button()},   {"SceneTransition", SceneTransition()}, {"Collect", Collect()},
            {"Hit", Hit()},         {"Cheer", Cheer()},                     {"GameOver", GameOver()},
            {"3Stars", FullStars()}};
}

}  // namespace synth
