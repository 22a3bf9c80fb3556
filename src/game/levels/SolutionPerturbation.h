#pragma once
// A reference solution played by a slightly shaky hand: each stroke moved a little and started a
// little late. A level whose solution still wins most of these replays is won fairly, not by a
// hair; the verifier and the solver both hold levels to that.

#include "game/levels/Solution.h"

namespace tamblin {

struct SolutionPerturbation {
    static constexpr int kReplays = 10;        // shaken replays of each solution
    static constexpr int kWinsNeeded = 8;      // of those, how many must still win
    static constexpr float kMaxShift = 0.05f;  // world units a stroke is moved by
    static constexpr int kMaxDelay = 2;        // frames a stroke starts late by

    // Shaken replay `replay` (0 to kReplays - 1) of `solution`. Every stroke is moved the full
    // kMaxShift, each replay and stroke in another direction (the replays go round the circle),
    // (to the nearest thousandth of a unit, as files keep points) and starts 0, 1 or 2 frames
    // late, never before the stroke before it has lifted. The play
    // is longer by kMaxDelay frames so every stroke still lifts in time. The same replay of the
    // same solution is always the same.
    static Solution Replay(const Solution& solution, int replay);
};

}  // namespace tamblin
