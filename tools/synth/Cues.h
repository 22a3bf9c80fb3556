#pragma once
// The recipe of every sound effect the game names, by clip name.

#include <string>
#include <vector>

namespace synth {

struct Cue {
    std::string name;  // the clip's name: "Sound/{name}" in the game
    std::vector<double> samples;
};

std::vector<Cue> AllCues();

}  // namespace synth
