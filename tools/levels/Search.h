#pragma once
// The solver's search for a level: random strokes first (one line, then two or three when one
// never wins), then small changes to the wins that use the least ink, then the shaken replays
// that pick the cheapest win a shaky hand still wins. All of it follows from the seed.

#include <cstdint>
#include <optional>
#include <string>

#include "Candidate.h"
#include "Simulator.h"

namespace tamblin::solve {

struct SearchOptions {
    uint64_t seed = 1;
    int explore = 3000;    // random candidates tried for each number of strokes
    int refine = 1500;     // changed candidates tried near the wins
    int maxStrokes = 3;
    int frames = 900;      // the longest play of one candidate
    int robustWins = 9;    // shaken replays of ten the chosen win must still win
};

struct SearchResult {
    std::optional<Solution> solution;  // the least-ink robust win; none when nothing robust was found
    Outcome outcome;                   // its unshaken play
    int shakenWon = 0;
    int candidates = 0;                // every play, shaken replays included
    int exploreStrokes = 0;            // strokes of the last random candidates: the fewest that won, if any did
    int exploreCandidates = 0;         // random candidates with that many strokes
    int exploreWins = 0;               // and how many of them won
    int wins = 0;                      // winning plays in all
    int strokes = 0;                   // strokes the chosen win draws
    long long frames = 0;              // frames simulated
    double seconds = 0.0;

    double winRate() const { return exploreCandidates > 0 ? static_cast<double>(exploreWins) / exploreCandidates : 0.0; }
    // 1 (a line almost anywhere wins) to 10: from the win rate among random candidates and the
    // strokes needed.
    double Difficulty() const;
};

SearchResult Search(Simulator& simulator, const SearchOptions& options, void (*progress)(const std::string&) = nullptr);

}  // namespace tamblin::solve
