#include "game/levels/SolutionPerturbation.h"

#include <algorithm>
#include <cmath>

namespace tamblin {

Solution SolutionPerturbation::Replay(const Solution& solution, int replay) {
    constexpr double kTurn = 6.283185307179586;
    constexpr double kGoldenAngle = 2.399963229728653;  // so the strokes of one replay go different ways
    Solution shaken = solution;
    int earliest = 0;  // the first frame the next stroke may start on
    for (size_t k = 0; k < shaken.strokes.size(); ++k) {
        SolutionStroke& stroke = shaken.strokes[k];
        const double angle = kTurn * replay / kReplays + kGoldenAngle * static_cast<double>(k);
        const engine::Vec2 shift{static_cast<float>(kMaxShift * std::cos(angle)), static_cast<float>(kMaxShift * std::sin(angle))};
        for (engine::Vec2& p : stroke.points) {
            // Kept to a thousandth of a unit, as a solution file keeps it, so a replay plays alike read or made.
            p += shift;
            p = {static_cast<float>(std::round(p.x * 1000.0) / 1000.0), static_cast<float>(std::round(p.y * 1000.0) / 1000.0)};
        }
        const int delay = (replay + static_cast<int>(k)) % (kMaxDelay + 1);
        stroke.frame = std::max(stroke.frame + delay, earliest);
        earliest = stroke.liftFrame() + 1;
    }
    shaken.frames = std::max(solution.frames + kMaxDelay, earliest);
    return shaken;
}

}  // namespace tamblin
