// tamblin-verify: plays the reference solution of every shipped level (or the solution files
// named) headless in the game, several at once, and prints one line per level and a summary.
// Each solution that wins is played again shaken (SolutionPerturbation): moved a little and
// started a little late, ten times. Exits 1 when any level is not won, earns fewer stars than its
// solution states, or is won by a hair (fewer than eight shaken replays win).

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <tuple>
#include <thread>
#include <vector>

#include "SolutionRun.h"
#include "game/levels/Solution.h"
#include "game/levels/SolutionPerturbation.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelSceneSource.h"

namespace {

using tamblin::Solution;
using tamblin::SolutionPerturbation;
using tamblin::verify::SolutionRun;

struct Job {
    int level = 0;                    // the shipped level, or 0 for a solution named on the command line
    std::filesystem::path solution;   // empty when the level has none
    bool challenge = false;           // a challenge level
};

// Every level under assets/Levels with the solution it should have: the levels by id, then the
// challenge levels by id.
std::vector<Job> ShippedLevels() {
    const std::filesystem::path root = engine::Resources::Root();
    std::vector<Job> jobs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Levels", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        auto id = tamblin::LevelSceneSource::LevelIdOf(stem);
        auto challenge = tamblin::LevelSceneSource::ChallengeIdOf(stem);
        if (!id && !challenge) continue;
        std::filesystem::path solution = root / "Solutions" / entry.path().filename();
        jobs.push_back({id ? *id : *challenge, std::filesystem::exists(solution) ? solution : std::filesystem::path(),
                        static_cast<bool>(challenge)});
    }
    std::sort(jobs.begin(), jobs.end(),
              [](const Job& a, const Job& b) { return std::tie(a.challenge, a.level) < std::tie(b.challenge, b.level); });
    return jobs;
}

SolutionRun Play(const std::filesystem::path& game, const Job& job) {
    if (job.solution.empty()) {
        SolutionRun missing;
        missing.level = job.level;
        missing.challenge = job.challenge;
        missing.error = "no solution under Solutions/";
        return missing;
    }
    SolutionRun run = tamblin::verify::PlaySolution(game, job.solution);
    if (job.level != 0 && run.error.empty() && (run.level != job.level || run.challenge != job.challenge)) {
        run.error = std::string("the solution is for ") + (run.challenge ? "challenge level " : "level ") + std::to_string(run.level);
        run.level = job.level;
        run.challenge = job.challenge;
    }
    return run;
}

// Runs task(i) for every i below `count` on `jobCount` threads; `report(i)` after each, one at a time.
template <typename Task, typename Report>
void RunAll(size_t count, unsigned jobCount, Task task, Report report) {
    std::atomic<size_t> next{0};
    std::mutex progress;
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            task(i);
            std::lock_guard lock(progress);
            report(i);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, std::min<unsigned>(jobCount, static_cast<unsigned>(count))); ++t) {
        threads.emplace_back(worker);
    }
    for (auto& t : threads) t.join();
}

// Plays every job, then the shaken replays of each one that won with its stars; results in job order.
std::vector<SolutionRun> PlayAll(const std::filesystem::path& game, const std::vector<Job>& jobs, unsigned jobCount, bool shake) {
    std::vector<SolutionRun> runs(jobs.size());
    const bool tty = isatty(STDERR_FILENO);
    size_t done = 0;
    RunAll(jobs.size(), jobCount, [&](size_t i) { runs[i] = Play(game, jobs[i]); }, [&](size_t i) {
        ++done;
        const std::string what = runs[i].wonWithStars() ? "passed" : "FAILED";
        if (tty) {
            std::cerr << "\rverifying: " << done << "/" << jobs.size() << " (level " << runs[i].level << " " << what << ")   " << std::flush;
        } else {
            std::cerr << "verifying: " << done << "/" << jobs.size() << " level " << runs[i].level << " " << what << "\n";
        }
    });
    if (tty) std::cerr << "\n";
    if (!shake) return runs;

    // Every shaken replay of every winning solution is one task.
    std::vector<std::pair<size_t, int>> replays;
    std::vector<Solution> solutions(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!runs[i].wonWithStars()) continue;
        std::string error;
        auto read = Solution::Load(runs[i].solution, error);
        if (!read) continue;
        solutions[i] = *read;
        runs[i].shakenPlayed = SolutionPerturbation::kReplays;
        for (int r = 0; r < SolutionPerturbation::kReplays; ++r) replays.emplace_back(i, r);
    }
    std::vector<char> won(replays.size(), 0);
    std::vector<std::string> errors(replays.size());
    done = 0;
    RunAll(replays.size(), jobCount, [&](size_t t) {
        const auto [i, r] = replays[t];
        const Solution shakenSolution = SolutionPerturbation::Replay(solutions[i], r);
        SolutionRun shaken = tamblin::verify::PlaySolution(game, shakenSolution, runs[i].solution);
        // A play that told nothing (the game did not start, or died) says nothing about the level:
        // it is played once more before it counts.
        if (!shaken.error.empty()) shaken = tamblin::verify::PlaySolution(game, shakenSolution, runs[i].solution);
        won[t] = shaken.error.empty() && shaken.won;
        errors[t] = shaken.error;
    }, [&](size_t) {
        if (tty && ++done % 10 == 0) std::cerr << "\rshaking: " << done << "/" << replays.size() << "   " << std::flush;
    });
    if (tty && !replays.empty()) std::cerr << "\n";
    for (size_t t = 0; t < replays.size(); ++t) {
        SolutionRun& run = runs[replays[t].first];
        run.shakenWon += won[t];
        if (run.shakenError.empty()) run.shakenError = errors[t];
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tamblin-verify: plays every shipped level's reference solution headless and checks the wins and stars."};
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string game = TAMBLIN_GAME_BINARY;
    std::vector<std::string> solutions;
    cli.add_option("--jobs,-j", jobs, "Games to run at once (default: one per core)")->check(CLI::PositiveNumber);
    cli.add_option("--game", game, "The game binary")->default_str(TAMBLIN_GAME_BINARY);
    bool noShake = false;
    cli.add_option("solutions", solutions, "Solution files to play instead of the shipped levels'");
    cli.add_flag("--no-shake", noShake, "Skip the shaken replays that check a level is not won by a hair");
    CLI11_PARSE(cli, argc, argv);

    std::vector<Job> work;
    if (solutions.empty()) {
        work = ShippedLevels();
    } else {
        for (const std::string& s : solutions) work.push_back({0, s});
    }
    if (work.empty()) {
        std::cerr << "tamblin-verify: no levels under " << (engine::Resources::Root() / "Levels").string() << "\n";
        return 2;
    }
    const std::vector<SolutionRun> runs = PlayAll(game, work, jobs, !noShake);
    int passed = 0;
    for (const SolutionRun& run : runs) {
        std::cout << run.Line() << "\n";
        passed += run.passed() ? 1 : 0;
    }
    const int failed = static_cast<int>(runs.size()) - passed;
    std::cout << runs.size() << (runs.size() == 1 ? " level: " : " levels: ") << passed << (noShake ? " won with their stars, " : " won with their stars, robustly, ") << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
