#pragma once
// One reference solution played by the game as a child process: headless, in a data directory of
// its own, and what its result line says about the level.

#include <filesystem>
#include <optional>
#include <string>

#include "game/levels/Solution.h"
#include "game/levels/SolutionPerturbation.h"

namespace tamblin::verify {

struct SolutionRun {
    std::filesystem::path solution;
    int level = 0;          // level id (or challenge level id) the solution is for
    bool challenge = false; // a challenge level's solution: winning is all it needs
    int neededStars = 0;    // stars the solution states
    std::string error;      // why the run told nothing; empty when it ran
    bool won = false;
    int ink = 0;
    int stars = 0;
    int frames = 0;
    // Shaken replays (SolutionPerturbation) played and won; none played when checked is 0.
    int shakenPlayed = 0;
    int shakenWon = 0;
    // Why a shaken replay could not be played, twice over (the game did not start or gave no
    // result line): the level is then not proven either way.
    std::string shakenError;

    bool wonWithStars() const { return error.empty() && won && stars >= neededStars; }
    bool robust() const {
        return shakenPlayed == 0 || (shakenError.empty() && shakenWon >= SolutionPerturbation::kWinsNeeded);
    }
    bool passed() const { return wonWithStars() && robust(); }
    // "level  12  won   ink   35  stars 3/3  frames 480  shaken 10/10" ("challenge   3  won
    // frames 300  shaken 10/10"), or the reason it failed.
    std::string Line() const;
};

// Reads the solution, plays it in `game` and fills in the outcome; never throws.
SolutionRun PlaySolution(const std::filesystem::path& game, const std::filesystem::path& solution);
// Plays `solution`, made in memory (told as coming from `file`), in `game`; never throws.
SolutionRun PlaySolution(const std::filesystem::path& game, const Solution& solution, const std::filesystem::path& file);

}  // namespace tamblin::verify
