#pragma once
// One reference solution played by the game as a child process: headless, in a data directory of
// its own, and what its result line says about the level.

#include <filesystem>
#include <optional>
#include <string>

namespace tamblin::verify {

struct SolutionRun {
    std::filesystem::path solution;
    int level = 0;          // level id (or challenge level id) the solution is for
    bool challenge = false; // a challenge level's solution: won is all it needs
    int neededStars = 0;    // stars the solution states
    std::string error;      // why the run told nothing; empty when it ran
    bool won = false;
    int ink = 0;
    int stars = 0;
    int frames = 0;

    bool passed() const { return error.empty() && won && stars >= neededStars; }
    // "level  12  won   ink   35  stars 3/3  frames 480" ("challenge   3  won  frames 300"), or the
    // reason it failed.
    std::string Line() const;
};

// Reads the solution, plays it in `game` and fills in the outcome; never throws.
SolutionRun PlaySolution(const std::filesystem::path& game, const std::filesystem::path& solution);

}  // namespace tamblin::verify
