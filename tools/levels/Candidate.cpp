/*
 * Turns the solver's compact strokes into frame-by-frame solutions and back, and makes new
 * candidates at random or by small changes. Waits are relative to the previous lift while solution
 * frames are absolute, so the two conversions carry the last lift frame along from stroke to
 * stroke. Random choices come from the Rng passed in, so the number and order of draws are part of
 * the result: adding or moving one changes the candidates that follow for a given seed. Neither
 * RandomStroke nor Mutate keeps waypoints inside the play area; InPlay is the separate test for
 * that.
 */
#include "Candidate.h"

#include <algorithm>
#include <cmath>

namespace tamblin::solve {

namespace {

constexpr double kPi = 3.141592653589793;

engine::Vec2 Along(engine::Vec2 from, double angle, double length) {
    return {static_cast<float>(from.x + length * std::cos(angle)), static_cast<float>(from.y + length * std::sin(angle))};
}

// To a thousandth of a unit, as a solution file keeps it: what is searched is what is written.
engine::Vec2 Rounded(engine::Vec2 p) {
    return {static_cast<float>(std::round(p.x * 1000.0) / 1000.0), static_cast<float>(std::round(p.y * 1000.0) / 1000.0)};
}

// The points a finger passes through along `waypoints`, at most kFingerStep apart, each waypoint kept.
std::vector<engine::Vec2> Trace(const std::vector<engine::Vec2>& waypoints) {
    // There must be at least one waypoint. A dot skips the loop and stays a single point.
    std::vector<engine::Vec2> points{waypoints.front()};
    for (size_t i = 1; i < waypoints.size(); ++i) {
        const engine::Vec2 a = waypoints[i - 1], b = waypoints[i];
        // The small subtraction absorbs float error: 0.45 units at 0.15 a frame should be 3 steps,
        // not 4 because the quotient came out a hair above 3. Two equal waypoints still add one
        // point, hence one frame.
        const int count = std::max(1, static_cast<int>(std::ceil(engine::Vec2::Distance(a, b) / kFingerStep - 1e-6f)));
        for (int s = 1; s <= count; ++s) points.push_back(engine::Vec2::Lerp(a, b, static_cast<float>(s) / count));
    }
    for (engine::Vec2& p : points) p = Rounded(p);
    return points;
}

}  // namespace

float CandidateStroke::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < waypoints.size(); ++i) length += engine::Vec2::Distance(waypoints[i - 1], waypoints[i]);
    return length;
}

// Lengths are summed before the single rounding, so 3.26 units cost 33. A dot adds nothing.
int Candidate::Ink() const {
    float length = 0.0f;
    for (const CandidateStroke& s : strokes) length += s.Length();
    return static_cast<int>(std::lround(length * 10.0f));
}

// With waits 20 and 5, the first stroke starts at frame 20 and the second at its lift + 6: one
// frame for the finger to be up, then the wait. A `frames` too short for the strokes is raised to
// last lift + 1, so the frame of the lift is still played.
Solution Candidate::ToSolution(int level, int frames) const {
    Solution solution{.level = level, .stars = 3, .frames = frames, .strokes = {}};
    int lift = 0;
    for (const CandidateStroke& s : strokes) {
        SolutionStroke stroke{.frame = (solution.strokes.empty() ? 0 : lift + 1) + std::max(0, s.wait), .points = Trace(s.waypoints)};
        lift = stroke.liftFrame();
        solution.strokes.push_back(std::move(stroke));
    }
    solution.frames = std::max(frames, lift + 1);
    return solution;
}

// Undoes the timing of ToSolution: start minus previous lift minus 1 gives the wait back. The
// waypoints do not shrink back to the few they were traced from.
Candidate Candidate::FromSolution(const Solution& solution) {
    Candidate candidate;
    int lift = 0;
    for (const SolutionStroke& s : solution.strokes) {
        const int wait = candidate.strokes.empty() ? s.frame : s.frame - lift - 1;
        candidate.strokes.push_back({.wait = wait, .waypoints = s.points});
        lift = s.liftFrame();
    }
    return candidate;
}

namespace {

// The finaliser of splitmix64: every bit of the result depends on every bit of `z`.
uint64_t Scramble(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Rng::Rng(uint64_t seed) : state_(Scramble(seed ^ 0x632BE59BD9B4E019ull)) {}

// The state is a plain counter stepped by an odd constant, so it passes through all 2^64 values
// before repeating; the scrambling makes the output look random.
uint64_t Rng::Next() { return Scramble(state_ += 0x9E3779B97F4A7C15ull); }

double Rng::Uniform(double low, double high) {
    // The top 53 bits fill a double's precision exactly, and the last factor is 2^-53, so the
    // fraction stays below 1.
    return low + (high - low) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(std::max(1, n))); }

// The total length is drawn between 0.4 and maxLength on a log scale: with a maximum of 8, half
// the strokes are shorter than about 1.8. Segments share it equally and turn by at most a quarter
// circle at each joint.
CandidateStroke RandomStroke(Rng& rng, const StrokeShapes& shapes) {
    CandidateStroke stroke;
    // Braces evaluate left to right, so x is drawn before y with every compiler; function
    // arguments would not promise that.
    const engine::Vec2 start{static_cast<float>(rng.Uniform(kPlayLeft, kPlayRight)), static_cast<float>(rng.Uniform(kPlayBottom, kPlayTop))};
    stroke.waypoints.push_back(start);
    const double pick = rng.Uniform(0, 1);
    if (pick < 0.08) return stroke;  // a dot
    const int segments = pick < 0.6 ? 1 : pick < 0.85 ? 2 : 3;
    // Short lines are tried as often as long ones: the length is spread evenly on a log scale.
    const double total = std::exp(rng.Uniform(std::log(0.4), std::log(std::max(0.5f, shapes.maxLength))));
    double angle = rng.Uniform(-kPi, kPi);
    for (int s = 0; s < segments; ++s) {
        if (s > 0) angle += rng.Uniform(-kPi / 2, kPi / 2);
        stroke.waypoints.push_back(Along(stroke.waypoints.back(), angle, total / segments));
    }
    return stroke;
}

int RandomWait(Rng& rng, bool first) {
    if (first) return rng.Chance(0.75) ? 20 : 20 + rng.Below(300);
    return rng.Chance(0.5) ? 5 + rng.Below(30) : 35 + rng.Below(250);
}

Candidate Mutate(const Candidate& candidate, Rng& rng, const StrokeShapes& shapes) {
    Candidate out = candidate;
    if (out.strokes.empty()) return out;
    // The reference points into the copy, so `candidate` stays intact for the length check at the
    // end.
    CandidateStroke& s = out.strokes[static_cast<size_t>(rng.Below(static_cast<int>(out.strokes.size())))];
    const double pick = rng.Uniform(0, 1);
    const double scale = std::exp(rng.Uniform(std::log(0.02), std::log(0.6)));  // mostly small changes
    if (pick < 0.35 && s.waypoints.size() > 1) {
        // Trim (mostly) or stretch one end along its segment.
        const bool atStart = rng.Chance(0.5);
        engine::Vec2& end = atStart ? s.waypoints.front() : s.waypoints.back();
        const engine::Vec2 next = atStart ? s.waypoints[1] : s.waypoints[s.waypoints.size() - 2];
        // t lies within 0.3 of zero, so one change moves an end by less than a third of its
        // segment.
        const float t = static_cast<float>(rng.Chance(0.7) ? scale * 0.5 : -scale * 0.5);
        end = engine::Vec2::Lerp(end, next, t);
    } else if (pick < 0.85) {
        // A dot also lands here for the picks that would trim a line.
        engine::Vec2& p = s.waypoints[static_cast<size_t>(rng.Below(static_cast<int>(s.waypoints.size())))];
        p += engine::Vec2{static_cast<float>(rng.Uniform(-scale, scale)), static_cast<float>(rng.Uniform(-scale, scale))};
    } else if (pick < 0.93 || s.waypoints.size() == 1) {
        s.wait = std::max(0, s.wait + static_cast<int>(std::lround(rng.Uniform(-30, 30) * scale)));
    } else {
        // Drop an inner waypoint, or the last segment of a polyline.
        s.waypoints.erase(s.waypoints.begin() + 1 + rng.Below(static_cast<int>(s.waypoints.size()) - 1));
    }
    float length = 0.0f;
    for (const CandidateStroke& c : out.strokes) length += c.Length();
    // The limit is on the total, so one stroke may grow while another is short.
    if (length > shapes.maxLength * static_cast<float>(out.strokes.size())) return candidate;
    return out;
}

// Edges count as inside. Testing waypoints is enough, since the area is a rectangle and a straight
// segment between two inside points cannot leave it.
bool InPlay(const Candidate& candidate) {
    for (const CandidateStroke& s : candidate.strokes) {
        for (engine::Vec2 p : s.waypoints) {
            if (p.x < kPlayLeft || p.x > kPlayRight || p.y < kPlayBottom || p.y > kPlayTop) return false;
        }
    }
    return true;
}

}  // namespace tamblin::solve
