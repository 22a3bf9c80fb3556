// tamblin-solve: searches a level for the least-ink win that a shaky hand still wins, playing
// candidates headless on all cores, and writes it as the level's reference solution, with the
// level's difficulty and star thresholds beside it. The same seed finds the same solution.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Search.h"
#include "Simulator.h"
#include "StarThresholds.h"
#include "engine/resources/Resources.h"
#include "game/levels/SolutionPerturbation.h"
#include "game/levels/LevelSceneSource.h"

namespace {

using namespace tamblin::solve;

// The most ink a tap (a dot, or a flick of the finger) charges.
constexpr int kTapInk = 2;

// The level id of LEVEL, a number or a level file ("assets/Levels/Level12.json"); a file also
// names the assets it is played with (the folder above its Levels folder).
std::optional<int> LevelArgument(const std::string& text) {
    // A bare number leaves TAMBLIN_ASSETS as it is; only a level file below changes it.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return std::stoi(text);
    const std::filesystem::path file(text);
    auto id = tamblin::LevelSceneSource::LevelIdOf(file.stem().string());
    // Both tests matter: a name that holds no level id gives nothing, and so does a well-named
    // file that is not there.
    if (!id || !std::filesystem::exists(file)) return std::nullopt;
    // The path is made absolute first, because a bare "Level12.json" has no parent folder to
    // climb. In /x/assets/Levels/Level12.json the first parent is Levels and the second is
    // /x/assets.
    const std::filesystem::path assets = std::filesystem::absolute(file).parent_path().parent_path();
    setenv("TAMBLIN_ASSETS", assets.c_str(), 1);
    return id;
}

// Needs a search that found a win, as found.solution is read without a check; main returns before
// this call when there is none. `budget` is the catalogue's figure, and 0 or less means there is
// none to measure against.
nlohmann::json Stats(const SearchResult& found, const SearchOptions& options, int budget) {
    const int ink = found.outcome.ink;
    const auto scales = StarThresholds::From(ink);
    // Without a catalogue budget the derived one stands in. A reference ink of 20 gives thresholds
    // 25, 35 and 60, so ink_of_budget is 20 / 60, rounded to 0.33; with a catalogue budget of 80
    // it would be 0.25.
    const int charged = budget > 0 ? budget : scales[2];
    // Lists of pairs that start with a text become JSON objects, while the three bare numbers of
    // star_scales become an array. The win rate keeps five decimals: 0.0123456 is stored as
    // 0.01235.
    return {{"level", found.solution->level},
            {"reference_ink", ink},
            {"star_scales", {scales[0], scales[1], scales[2]}},
            {"difficulty",
             {{"score", found.Difficulty()},
              {"win_rate", std::round(found.winRate() * 1e5) / 1e5},
              {"strokes", found.strokes},
              {"ink_of_budget", std::round(100.0 * ink / charged) / 100.0}}},
            {"solver", {{"seed", options.seed}, {"candidates", found.candidates}, {"wins", found.wins}, {"shaken_won", found.shakenWon}}}};
}

// One entry a line, the figures of each on it.
std::string Render(const nlohmann::json& stats) {
    // The json type keeps its members sorted by key, so the file starts with difficulty and ends
    // with star_scales, whatever order Stats lists them in.
    std::string out = "{";
    for (auto it = stats.begin(); it != stats.end(); ++it) {
        // Only the outer object is broken into lines; dump() without an indent keeps each nested
        // value on its own line. Keys are written as they stand, so they must need no JSON
        // escapes.
        out += (it == stats.begin() ? "\n \"" : ",\n \"") + it.key() + "\": " + it.value().dump();
    }
    return out + "\n}\n";
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    // An error in making the folders is not looked at here: the stream then fails to open, and its
    // state is what the caller gets. A bare file name has no parent, and the step is skipped.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

// Returns 0 when the search ends with a robust win or the replayed solution wins unshaken, 1 when
// there is no such win, and 2 when the level or a file cannot be used. Bad options end with the
// command line library's own code.
int main(int argc, char** argv) {
    CLI::App cli{"tamblin-solve: finds a level's least-ink robust win and writes it as its reference solution."};
    std::string levelText;
    SearchOptions options;
    // hardware_concurrency() may answer 0 when the count is unknown, and the speed figures below
    // divide by jobs.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string output, statsOutput;
    bool dryRun = false;
    bool force = false;
    std::string replay;
    cli.add_option("level", levelText, "Level id, or a level file (its assets are the folder above Levels/)")->required();
    cli.add_option("--seed", options.seed, "Seed of the search")->capture_default_str();
    cli.add_option("--explore", options.explore, "Random candidates for each number of strokes")->capture_default_str()->check(CLI::PositiveNumber);
    cli.add_option("--refine", options.refine, "Changed candidates tried near the wins")->capture_default_str()->check(CLI::NonNegativeNumber);
    cli.add_option("--max-strokes", options.maxStrokes, "Most strokes a candidate draws")->capture_default_str()->check(CLI::Range(1, 3));
    cli.add_option("--frames", options.frames, "Longest play of one candidate, in frames")->capture_default_str()->check(CLI::Range(60, 3600));
    cli.add_option("--robust", options.robustWins, "Shaken replays of ten the chosen win must win")->capture_default_str()->check(CLI::Range(8, 10));
    cli.add_option("--jobs,-j", jobs, "Plays at once (default: one per core)")->check(CLI::PositiveNumber);
    cli.add_option("--output,-o", output, "Solution file to write (default: Solutions/Level{id}.json of the assets)");
    cli.add_option("--stats", statsOutput, "Difficulty file to write (default: LevelStats/Level{id}.json of the assets)");
    cli.add_flag("--dry-run", dryRun, "Write nothing, only report");
    cli.add_flag("--force", force, "Replace a solution file that is there already (a hand-made level's is written by make_solutions.py)");
    cli.add_option("--replay", replay, "Only play this solution file as the search plays candidates, and its shaken replays");
    CLI11_PARSE(cli, argc, argv);

    // This comes before Root() and before the Simulator is made, since a level file sets
    // TAMBLIN_ASSETS here and both default output paths are built from the assets folder.
    const std::optional<int> level = LevelArgument(levelText);
    if (!level) {
        std::cerr << "tamblin-solve: '" << levelText << "' is neither a level id nor a level file\n";
        return 2;
    }
    const std::filesystem::path assets = engine::Resources::Root();
    const std::string name = "Level" + std::to_string(*level) + ".json";
    const std::filesystem::path solutionPath = output.empty() ? assets / "Solutions" / name : std::filesystem::path(output);
    const std::filesystem::path statsPath = statsOutput.empty() ? assets / "LevelStats" / name : std::filesystem::path(statsOutput);
    // Refused before the level is opened, so no long search is spent on a result that may not be
    // written. Replays and dry runs pass, as they leave this file alone. The stats file does not
    // count in this check.
    if (replay.empty() && !dryRun && std::filesystem::exists(solutionPath) && !force) {
        std::cerr << "tamblin-solve: " << solutionPath.string() << " is there already; --force replaces it, --output writes elsewhere\n";
        return 2;
    }
    Simulator simulator(*level, jobs);
    if (!simulator.error().empty()) {
        std::cerr << "tamblin-solve: level " << *level << " cannot be played: " << simulator.error() << "\n";
        return 2;
    }
    if (!replay.empty()) {
        std::string error;
        auto solution = tamblin::Solution::Load(replay, error);
        if (!solution) {
            std::cerr << "tamblin-solve: " << error << "\n";
            return 2;
        }
        // The solution itself goes first and shaken replay r lands at index r + 1. Play keeps the
        // order, so the table below can name each row by its index alone.
        std::vector<tamblin::Solution> plays{*solution};
        for (int r = 0; r < tamblin::SolutionPerturbation::kReplays; ++r) plays.push_back(tamblin::SolutionPerturbation::Replay(*solution, r));
        const std::vector<Outcome> outcomes = simulator.Play(plays);
        for (size_t i = 0; i < outcomes.size(); ++i) {
            // A crashed play is told first: its `won` is no verdict on the solution, and it would
            // otherwise read as a plain "not won".
            const Outcome& o = outcomes[i];
            std::cout << fmt::format("{0:<9} {1:<7}  ink {2:>4}  stars {3}  frames {4}\n", i == 0 ? "unshaken" : fmt::format("shaken {0}", i - 1),
                                     o.crashed ? "CRASHED" : o.won ? "won" : "not won", o.ink, o.stars, o.frames);
        }
        // The shaken replays are only shown; the exit code follows the unshaken play.
        return outcomes[0].won ? 0 : 1;
    }
    // Progress goes to standard error, apart from the report on standard output.
    const SearchResult found = Search(simulator, options, [](const std::string& line) { std::cerr << "  " << line << "\n"; });
    // Both figures are per job, and 0 when no time was measured. With 1200 candidates in 10 s on 8
    // jobs this is 15 a second; 480000 frames in that time are 8000 s of play at 60 frames a
    // second, so 100 times real time.
    const double perCore = found.seconds > 0 ? found.candidates / found.seconds / jobs : 0.0;
    const double realTime = found.seconds > 0 ? found.frames / 60.0 / found.seconds / jobs : 0.0;
    std::cout << fmt::format("level {0}: {1} candidates, {2} wins, win rate {3:.4f} ({4} random with {5} stroke(s)), {6:.1f} s on {7} cores "
                             "({8:.0f} candidates/s/core, {9:.0f}x real time/core)\n",
                             *level, found.candidates, found.wins, found.winRate(), found.exploreCandidates, found.exploreStrokes,
                             found.seconds, jobs, perCore, realTime);
    // Told before the result is looked at, so that stopped plays show up on a level without a win
    // too. Just the first is kept as a file, in the form Dump() gives every solution here.
    if (!simulator.stopped().empty()) {
        const std::filesystem::path slow = std::filesystem::temp_directory_path() / fmt::format("tamblin-solve-slow-level{0}.json", *level);
        WriteFile(slow, simulator.stopped().front().Dump());
        std::cout << fmt::format("level {0}: {1} play(s) took over 20 s and were stopped; the first is {2}\n", *level, simulator.stopped().size(), slow.string());
    }
    // Everything below reads found.solution, so this return has to stay ahead of it.
    if (!found.solution) {
        std::cout << fmt::format("level {0}: no win that {1} of 10 shaken replays still win\n", *level, options.robustWins);
        return 1;
    }
    const auto scales = StarThresholds::From(found.outcome.ink);
    const nlohmann::json stats = Stats(found, options, simulator.inkBudget());
    std::cout << fmt::format("level {0}: reference ink {1}, {2} stroke(s), shaken {3}/10, frames {4}; stars at {5}/{6}/{7}; difficulty {8}\n",
                             *level, found.outcome.ink, found.strokes, found.shakenWon, found.solution->frames, scales[0], scales[1],
                             scales[2], found.Difficulty());
    // Only a warning: the files are still written and the exit code stays 0.
    if (found.outcome.ink <= kTapInk) {
        std::cout << fmt::format("level {0}: warning: a tap wins it; fine where a tap is the idea (a release, a lid to touch), else it plays itself once woken\n", *level);
    }
    if (dryRun) {
        std::cout << found.solution->Dump();
        return 0;
    }
    // The solution goes first, and if it fails the stats are not tried. If only the stats fail,
    // the new solution stays on disk, and the next run to the same path needs --force.
    if (!WriteFile(solutionPath, found.solution->Dump()) || !WriteFile(statsPath, Render(stats))) {
        std::cerr << "tamblin-solve: cannot write " << solutionPath << " or " << statsPath << "\n";
        return 2;
    }
    std::cout << "wrote " << solutionPath.string() << " and " << statsPath.string() << "\n";
    return 0;
}
