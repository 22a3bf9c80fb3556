#pragma once
// Plays a level's reference solution into a world as one finger's touches. Each frame the stroke's
// world point goes through the main camera of that frame to screen pixels, so a solution plays the
// same at any window size. The solution's frame 0 is the first frame that starts with its level
// scene loaded; nothing is played before.

#include <string>

#include "engine/input/Touch.h"
#include "engine/math/Vector.h"
#include "game/levels/Solution.h"

namespace engine {
class World;
}

namespace tamblin {

class SolutionPlayer {
public:
    // Starts watching `world`; the world must outlive the player.
    SolutionPlayer(engine::World& world, Solution solution);
    ~SolutionPlayer();
    SolutionPlayer(const SolutionPlayer&) = delete;
    SolutionPlayer& operator=(const SolutionPlayer&) = delete;

    const Solution& solution() const { return solution_; }
    // Frames of the level played so far; 0 before its scene loaded.
    int levelFrames() const { return levelFrames_; }

private:
    void OnFrameStart();
    void Touch(engine::TouchPhase phase, engine::Vec2 world);

    engine::World& world_;
    Solution solution_;
    std::string sceneName_;
    int hook_ = 0;
    int levelFrames_ = 0;
    bool started_ = false;
    size_t stroke_ = 0;  // the first stroke not yet lifted
};

}  // namespace tamblin
