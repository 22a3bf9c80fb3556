/*
 * Looks for the cheapest way to win a level in three stages that share one list of wins: exploring
 * at random, refining, then testing under shaken replays. Exploring fills the list and stops at
 * the first stroke count that wins; refining sorts it and adds to it; the last stage walks it from
 * the cheapest up until one win is robust. Plays go to the simulator in batches, and outcomes are
 * matched to candidates by index alone. Stable sorts and a single Rng keep the choice dependent on
 * the seed rather than on timing.
 */
#include "Search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

#include "game/levels/SolutionPerturbation.h"

namespace tamblin::solve {

namespace {

struct Tried {
    Candidate candidate;
    Outcome outcome;
};

// Elite wins kept to change, and parents kept to build longer candidates on.
constexpr size_t kElite = 8;
constexpr size_t kParents = 24;
// Wins shaken at once: a few first, since the cheapest is mostly robust, then more.
constexpr size_t kFirstRobustBatch = 4;
constexpr size_t kRobustBatch = 12;

// The budget is in ink and the length in world units, ten ink each: a budget of 60 allows 6 units.
// Without a budget the default length stands.
StrokeShapes ShapesFor(const Simulator& simulator) {
    StrokeShapes shapes;
    if (simulator.inkBudget() > 0) shapes.maxLength = std::min(10.0f, simulator.inkBudget() / 10.0f);
    return shapes;
}

// Equal ink is decided by the quicker win.
bool CheaperWin(const Tried& a, const Tried& b) {
    return a.outcome.ink != b.outcome.ink ? a.outcome.ink < b.outcome.ink : a.outcome.frames < b.outcome.frames;
}

}  // namespace

// Each tenfold drop in the win rate adds 1.5, and so does each stroke after the first: 1 win in
// 100 scores 4.0 with one stroke and 5.5 with two. With no wins the rate is taken as 1 in n + 1,
// which keeps the logarithm finite; 3000 failed one-stroke candidates score 6.2.
double SearchResult::Difficulty() const {
    const double rate = std::max(winRate(), 1.0 / (exploreCandidates + 1.0));
    const double score = 1.0 + 1.5 * -std::log10(rate) + 1.5 * std::max(0, strokes - 1);
    return std::round(std::clamp(score, 1.0, 10.0) * 10.0) / 10.0;
}

SearchResult Search(Simulator& simulator, const SearchOptions& options, void (*progress)(const std::string&)) {
    const auto start = std::chrono::steady_clock::now();
    const long long framesBefore = simulator.framesPlayed();
    SearchResult result;
    Rng rng(options.seed);
    const StrokeShapes shapes = ShapesFor(simulator);
    auto say = [&](const std::string& text) {
        if (progress) progress(text);
    };
    // Plays `candidates` (left out when off the play area), counts them, keeps the wins.
    std::vector<Tried> wins;
    auto play = [&](std::vector<Candidate> candidates) {
        // Filtering comes before the solutions are built, so that candidates, solutions and
        // outcomes share the same indices below.
        std::erase_if(candidates, [](const Candidate& c) { return !InPlay(c); });
        std::vector<Solution> solutions;
        for (const Candidate& c : candidates) solutions.push_back(c.ToSolution(simulator.level(), options.frames));
        const std::vector<Outcome> outcomes = simulator.Play(solutions);
        std::vector<Tried> tried;
        for (size_t i = 0; i < candidates.size(); ++i) {
            tried.push_back({candidates[i], outcomes[i]});
            if (outcomes[i].won) wins.push_back(tried.back());
        }
        result.candidates += static_cast<int>(candidates.size());
        return tried;
    };

    // Random candidates with one stroke, then with more built on the ones that came closest.
    std::vector<Tried> parents;
    for (int strokes = 1; strokes <= options.maxStrokes && wins.empty(); ++strokes) {
        std::vector<Candidate> batch;
        for (int i = 0; i < options.explore; ++i) {
            Candidate c;
            // About 70% extend a parent from the previous round, taken in turn; the rest are drawn
            // afresh, so the search is not tied to near misses.
            if (strokes > 1 && !parents.empty() && rng.Chance(0.7)) c = parents[static_cast<size_t>(i) % parents.size()].candidate;
            while (static_cast<int>(c.strokes.size()) < strokes) {
                CandidateStroke s = RandomStroke(rng, shapes);
                s.wait = RandomWait(rng, c.strokes.empty());
                c.strokes.push_back(std::move(s));
            }
            batch.push_back(std::move(c));
        }
        std::vector<Tried> tried = play(std::move(batch));
        result.exploreStrokes = strokes;
        result.exploreCandidates = static_cast<int>(tried.size());
        // The loop is entered only while `wins` is empty, so its size is this round's count alone.
        result.exploreWins = static_cast<int>(wins.size());
        say(fmt::format("{0} stroke(s): {1} candidates, {2} wins", strokes, tried.size(), wins.size()));
        // Ties keep the order they were drawn in, so the parents are the same on each run with a
        // seed.
        std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return a.outcome.closest < b.outcome.closest; });
        tried.resize(std::min(tried.size(), kParents));
        parents = std::move(tried);
    }

    // Small changes to the cheapest wins, a generation at a time.
    const int generations = 10;
    for (int g = 0; g < generations && !wins.empty(); ++g) {
        // Sorting again each generation lets a cheaper win found in the last one become a starting
        // point for the next.
        std::stable_sort(wins.begin(), wins.end(), CheaperWin);
        const size_t elite = std::min(wins.size(), kElite);
        std::vector<Candidate> batch;
        for (int i = 0; i < options.refine / generations; ++i) {
            Candidate c = wins[static_cast<size_t>(i) % elite].candidate;
            // One to three changes are stacked before playing; only the final result has to lie in
            // the play area.
            for (int n = 1 + rng.Below(3); n > 0; --n) c = Mutate(c, rng, shapes);
            batch.push_back(std::move(c));
        }
        play(std::move(batch));
    }
    std::stable_sort(wins.begin(), wins.end(), CheaperWin);
    // Counted before the shaken replays, which never enter `wins`.
    result.wins = static_cast<int>(wins.size());
    if (!wins.empty()) say(fmt::format("refined: {0} wins, the cheapest {1} ink", wins.size(), wins.front().outcome.ink));

    // The cheapest win that enough shaken replays still win.
    for (size_t first = 0, last = 0; first < wins.size() && !result.solution; first = last) {
        // Batches cover wins 0 to 3, then 4 to 15, then 16 to 27, so later ones cost nothing once
        // a robust win turns up.
        last = std::min(wins.size(), first + (first == 0 ? kFirstRobustBatch : kRobustBatch));
        std::vector<Solution> shaken;
        for (size_t w = first; w < last; ++w) {
            const Solution s = wins[w].candidate.ToSolution(simulator.level(), options.frames);
            for (int r = 0; r < SolutionPerturbation::kReplays; ++r) shaken.push_back(SolutionPerturbation::Replay(s, r));
        }
        const std::vector<Outcome> outcomes = simulator.Play(shaken);
        result.candidates += static_cast<int>(shaken.size());
        for (size_t w = first; w < last && !result.solution; ++w) {
            int won = 0, longest = wins[w].outcome.frames;
            for (int r = 0; r < SolutionPerturbation::kReplays; ++r) {
                // Replays of one win lie side by side: with ten each, replay 2 of the second win
                // in a batch is at 1 * 10 + 2 = 12.
                const Outcome& o = outcomes[(w - first) * SolutionPerturbation::kReplays + static_cast<size_t>(r)];
                won += o.won ? 1 : 0;
                if (o.won) longest = std::max(longest, o.frames);
            }
            if (won < options.robustWins) continue;
            // Long enough for the slowest shaken win, and a second more for the page to show.
            const int frames = std::min(options.frames, (longest + 60 + 59) / 60 * 60);
            // The length is rounded up to whole seconds of 60 frames with at least one spare, up
            // to options.frames: a longest win of 120 frames gives 180, and 121 gives 240.
            result.solution = wins[w].candidate.ToSolution(simulator.level(), frames);
            result.outcome = wins[w].outcome;
            result.shakenWon = won;
            result.strokes = static_cast<int>(wins[w].candidate.strokes.size());
        }
    }
    // The simulator's counter runs on across searches, so only the difference belongs to this one.
    result.frames = simulator.framesPlayed() - framesBefore;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace tamblin::solve
