// tamblin-verify: plays the reference solution of every shipped level (or the solution files
// named) headless in the game, several at once, and prints one line per level and a summary.
// Exits 1 when any level is not won or earns fewer stars than its solution states.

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
#include "engine/resources/Resources.h"
#include "game/levels/LevelSceneSource.h"

namespace {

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

// Plays every job on `jobCount` threads, each running one game at a time; results in job order.
std::vector<SolutionRun> PlayAll(const std::filesystem::path& game, const std::vector<Job>& jobs, unsigned jobCount) {
    std::vector<SolutionRun> runs(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex progress;
    size_t done = 0;
    const bool tty = isatty(STDERR_FILENO);
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            runs[i] = Play(game, jobs[i]);
            std::lock_guard lock(progress);
            ++done;
            const std::string what = runs[i].passed() ? "passed" : "FAILED";
            if (tty) {
                std::cerr << "\rverifying: " << done << "/" << jobs.size() << " (level " << runs[i].level << " " << what << ")   "
                          << std::flush;
            } else {
                std::cerr << "verifying: " << done << "/" << jobs.size() << " level " << runs[i].level << " " << what << "\n";
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, std::min<unsigned>(jobCount, static_cast<unsigned>(jobs.size()))); ++t) {
        threads.emplace_back(worker);
    }
    for (auto& t : threads) t.join();
    if (tty) std::cerr << "\n";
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
    cli.add_option("solutions", solutions, "Solution files to play instead of the shipped levels'");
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
    const std::vector<SolutionRun> runs = PlayAll(game, work, jobs);
    int passed = 0;
    for (const SolutionRun& run : runs) {
        std::cout << run.Line() << "\n";
        passed += run.passed() ? 1 : 0;
    }
    const int failed = static_cast<int>(runs.size()) - passed;
    std::cout << runs.size() << (runs.size() == 1 ? " level: " : " levels: ") << passed << " won with their stars, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
