#pragma once
// The star thresholds of a level from its reference ink, by three ratios kept here and nowhere else.
//
// Three stars up to 1.25 times the reference: a player who finds the idea of the solution gets
// three stars without copying it to the stroke (a line a little longer, or a little off, costs
// about a fifth more), while a clumsier second idea does not. Two stars up to 1.6 times: the idea
// found but drawn with a detour. The budget, 3 times: room for a trial line and a real one, so a
// level is not lost to one bad stroke, yet scribbling everywhere runs dry. The hand-made chapters
// were given the same ratios.

#include <algorithm>
#include <array>
#include <cmath>

namespace tamblin::solve {

struct StarThresholds {
    static constexpr double kThreeStars = 1.25;
    static constexpr double kTwoStars = 1.6;
    static constexpr double kBudget = 3.0;

    // The most ink for three stars, for two, and the level's budget: rounded up to a multiple of 5
    // and always rising.
    static std::array<int, 3> From(int referenceInk) {
        auto up5 = [](double ink) { return static_cast<int>(std::ceil(ink / 5.0 - 1e-9)) * 5; };
        const int three = std::max(5, up5(referenceInk * kThreeStars));
        const int two = std::max(three + 5, up5(referenceInk * kTwoStars));
        const int budget = std::max(two + 5, up5(referenceInk * kBudget));
        return {three, two, budget};
    }
};

}  // namespace tamblin::solve
