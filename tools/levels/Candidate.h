#pragma once
// A way of drawing a level that the solver tries: up to three strokes, each a few waypoints the
// finger passes through (a dot is one waypoint), and when each starts. Made from a seeded random
// source, so the same seed makes the same candidates everywhere.

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/levels/Solution.h"

namespace tamblin::solve {

// World units the finger moves a frame, as the reference solutions are drawn.
inline constexpr float kFingerStep = 0.15f;
// The part of the level a stroke may be drawn in.
inline constexpr float kPlayLeft = -5.2f, kPlayRight = 5.2f, kPlayBottom = -6.2f, kPlayTop = 5.6f;

struct CandidateStroke {
    int wait = 20;                         // frames from the level's start (first stroke) or the last lift
    std::vector<engine::Vec2> waypoints;  // one for a dot

    float Length() const;
};

struct Candidate {
    std::vector<CandidateStroke> strokes;

    // What the ink meter charges for it: ten a world unit drawn.
    int Ink() const;
    // The solution that plays it: each stroke traced at kFingerStep a frame, `frames` long at
    // least (longer when the strokes need it).
    Solution ToSolution(int level, int frames) const;
    // The strokes back from a solution's points (every point a waypoint).
    static Candidate FromSolution(const Solution& solution);
};

// A small random source with the same sequence on every machine and compiler.
class Rng {
public:
    // The seed is scrambled first: seeds next to each other must not give the same stream shifted.
    explicit Rng(uint64_t seed);
    uint64_t Next();
    double Uniform(double low, double high);  // low <= x < high
    int Below(int n);                          // 0 <= x < n
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    uint64_t state_;
};

// How candidates are drawn at random.
struct StrokeShapes {
    float maxLength = 8.0f;  // world units one stroke may be long (the level's budget allows)
};

// A random stroke: a straight line (half the time), a polyline of two or three segments, or a dot.
CandidateStroke RandomStroke(Rng& rng, const StrokeShapes& shapes);
// A random wait before a stroke: mostly soon after the last one, sometimes much later (a level that
// needs the ball or a mover to get somewhere first).
int RandomWait(Rng& rng, bool first);
// `candidate` changed a little: a waypoint moved, the stroke trimmed or stretched at one end, or
// its wait changed. Used to look for less ink near a win.
Candidate Mutate(const Candidate& candidate, Rng& rng, const StrokeShapes& shapes);
// Whether every waypoint lies in the part of the level a stroke may be drawn in.
bool InPlay(const Candidate& candidate);

}  // namespace tamblin::solve
