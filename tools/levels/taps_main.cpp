// tamblin-taps: plays a coarse grid of single taps on every shipped level (or the levels named) and
// fails when one wins a level that should need a line. A level whose file says "tapWins": true is
// about when or where to touch, and is only reported.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Candidate.h"
#include "Simulator.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelSceneSource.h"

namespace {

using namespace tamblin::solve;

// The frame the tap is made on, as the reference solutions start.
constexpr int kTapFrame = 20;

struct LevelFile {
    int id = 0;
    bool tapWins = false;
};

std::vector<LevelFile> ShippedLevels(const std::filesystem::path& assets) {
    std::vector<LevelFile> levels;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Levels", ec)) {
        auto id = tamblin::LevelSceneSource::LevelIdOf(entry.path().stem().string());
        if (!id || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        levels.push_back({*id, level.is_object() && level.value("tapWins", false)});
    }
    std::sort(levels.begin(), levels.end(), [](const LevelFile& a, const LevelFile& b) { return a.id < b.id; });
    return levels;
}

// A tap's shapes: a dot, and flicks of the finger a frame or two long, down to either side (a
// flick's short line lands and rolls otherwise than a dot).
const std::vector<std::vector<engine::Vec2>> kShapes = {
    {{0.0f, 0.0f}},
    {{0.0f, 0.0f}, {-0.08f, -0.08f}, {-0.16f, -0.16f}},
    {{0.0f, 0.0f}, {0.08f, -0.08f}, {0.16f, -0.16f}},
};

// Every tap shape at every grid point of the play area, `step` apart.
std::vector<tamblin::Solution> Taps(int level, float step, int frames) {
    std::vector<tamblin::Solution> taps;
    for (float y = kPlayBottom + step; y < kPlayTop; y += step) {
        for (float x = kPlayLeft + step / 2; x < kPlayRight; x += step) {
            for (const auto& shape : kShapes) {
                Candidate tap;
                tap.strokes.push_back({kTapFrame, {}});
                for (const engine::Vec2& d : shape) tap.strokes.back().waypoints.push_back({x + d.x, y + d.y});
                taps.push_back(tap.ToSolution(level, frames));
            }
        }
    }
    return taps;
}

// Plays the taps on one level, in this process; prints the winning ones. Returns how many won.
int CheckLevel(const LevelFile& level, float step, int frames, unsigned jobs) {
    Simulator simulator(level.id, jobs);
    if (!simulator.error().empty()) {
        std::cout << fmt::format("level {0}: cannot be played: {1}\n", level.id, simulator.error());
        return -1;
    }
    const std::vector<tamblin::Solution> taps = Taps(level.id, step, frames);
    const std::vector<Outcome> outcomes = simulator.Play(taps);
    int wins = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
        if (!outcomes[i].won) continue;
        ++wins;
        const auto& points = taps[i].strokes.front().points;
        std::cout << fmt::format("level {0}: a {1} at ({2:.2f}, {3:.2f}) wins it{4}\n", level.id, points.size() > 1 ? "flick" : "dot",
                                 points.front().x, points.front().y,
                                 level.tapWins ? " (its file says a tap may)" : "");
    }
    return wins;
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tamblin-taps: fails when a single tap wins a level that should need a line."};
    std::vector<int> only;
    float step = 0.8f;
    int frames = 600;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    cli.add_option("levels", only, "Level ids (default: every level under assets/Levels)");
    cli.add_option("--step", step, "Distance between the taps of the grid, world units")->capture_default_str()->check(CLI::Range(0.1, 5.0));
    cli.add_option("--frames", frames, "Longest play of one tap, in frames")->capture_default_str()->check(CLI::Range(60, 3600));
    cli.add_option("--jobs,-j", jobs, "Plays at once (default: one per core)")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    std::vector<LevelFile> levels = ShippedLevels(engine::Resources::Root());
    if (!only.empty()) {
        std::erase_if(levels, [&](const LevelFile& l) { return std::find(only.begin(), only.end(), l.id) == only.end(); });
    }
    if (levels.empty()) {
        std::cerr << "tamblin-taps: no level to check\n";
        return 2;
    }
    int faulty = 0;
    for (const LevelFile& level : levels) {
        // Each level in a child of its own: a game session is opened once a process.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int wins = CheckLevel(level, step, frames, jobs);
            std::cout.flush();
            _exit(wins < 0 ? 2 : wins > 0 && !level.tapWins ? 1 : 0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 2) std::cout << fmt::format("level {0}: not checked\n", level.id);
            ++faulty;
        }
    }
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double childCpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::cout << fmt::format("{0} levels, taps {1} apart: {2} won by a tap that should need a line ({3:.1f} s of CPU)\n", levels.size(),
                             step, faulty, childCpu + CpuSeconds());
    return faulty > 0 ? 1 : 0;
}
