#pragma once
// Plays many solutions of one level, headless, on all cores. The level is opened once, in a game
// session of this process, up to its first frame; each solution is then played in a child process
// forked from that moment, so every play starts from the very same state (and ends as the game's
// own headless run of that solution would). A play stops at the ball's outcome, or early once the
// ball has lain still after the last stroke, or has left the level; one that takes
// far too long (a pile of contacts the physics grinds through) is stopped.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/Solution.h"

namespace tamblin::app {
class GameSession;
}

namespace tamblin::solve {

struct Outcome {
    bool won = false;
    int ink = 0;            // as the level's ink meter charged it
    int stars = 0;
    int frames = 0;         // frames of the level played
    float closest = 1e9f;   // the ball's nearest approach to the goal, in world units
    bool crashed = false;   // the play ended without telling (a child that died)
};

class Simulator {
public:
    // Opens level `level` from the assets the game finds (TAMBLIN_ASSETS, or the shipped ones);
    // `jobs` plays run at once. Check error() before use.
    Simulator(int level, unsigned jobs);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& error() const { return error_; }
    int level() const { return level_; }
    // The level's ink budget (the most a player may draw), from the level catalogue.
    int inkBudget() const { return inkBudget_; }
    // Plays every solution; outcomes in the same order.
    std::vector<Outcome> Play(const std::vector<Solution>& solutions);
    // Frames of play simulated so far, for the effort report.
    long long framesPlayed() const { return framesPlayed_; }
    // The plays stopped for taking far too long (told as crashed), to look into.
    const std::vector<Solution>& stopped() const { return stopped_; }

private:
    Outcome PlayHere(const Solution& solution);

    int level_;
    unsigned jobs_;
    int inkBudget_ = 0;
    std::string error_;
    std::filesystem::path dataDir_;
    std::unique_ptr<app::GameSession> session_;
    long long framesPlayed_ = 0;
    std::vector<Solution> stopped_;
};

}  // namespace tamblin::solve
