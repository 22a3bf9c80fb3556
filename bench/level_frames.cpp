// The frame cost of each shipped level of the first twenty, headless, while its reference solution
// plays: from the level's first frame to the ball's outcome, through the game's own session.
// "frame_share" is the mean frame's time as a share of 1/60 s, "worst_share" the slowest frame's
// (the outcome's frame saves the level's record, so it includes writing files); the busiest level
// is the one with the largest mean share (`--benchmark_filter=BM_LevelFrames/10/` runs one level).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "app/GameSession.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"
#include "game/gameplay/Ball.h"
#include "game/levels/Solution.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;

struct Played {
    double seconds = 0.0;  // all the level's frames
    double worst = 0.0;    // the slowest one
    int frames = 0;
};

// Plays level `id`'s solution in a session of its own and times the frames of the level.
Played PlayLevel(int id, const std::filesystem::path& dataDir) {
    const std::filesystem::path file = engine::Resources::Root() / "Solutions" / ("Level" + std::to_string(id) + ".json");
    std::string error;
    std::optional<tamblin::Solution> solution = tamblin::Solution::Load(file, error);
    if (!solution) throw std::runtime_error(error);
    tamblin::app::AppOptions options;
    options.headless = true;
    options.solutionFile = file.string();
    options.dataDir = dataDir.string();
    tamblin::app::GameSession session(options);
    if (!session.Open(error)) throw std::runtime_error(error);
    engine::World& world = session.world();
    const std::string scene = "Level" + std::to_string(id);
    for (int wait = 0; world.scenes().activeSceneName() != scene; ++wait) {
        if (wait > 600) throw std::runtime_error(scene + " did not open");
        world.Frame(engine::Clock::kFixedDeltaTime);
    }
    Played played;
    while (played.frames < solution->frames) {
        auto start = std::chrono::steady_clock::now();
        world.Frame(engine::Clock::kFixedDeltaTime);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played.seconds += seconds;
        played.worst = std::max(played.worst, seconds);
        ++played.frames;
        const tamblin::Ball* ball = tamblin::Ball::Instance();
        if (ball && ball->isFinish) break;
    }
    return played;
}

void BM_LevelFrames(benchmark::State& state) {
    // One data folder for the whole run: the preference store stays open across sessions.
    static bench::TempDir dir;
    const int id = static_cast<int>(state.range(0));
    double seconds = 0.0;
    double worst = 0.0;
    int frames = 0;
    for (auto _ : state) {
        Played played = PlayLevel(id, dir.path());
        state.SetIterationTime(played.seconds);
        seconds += played.seconds;
        worst = std::max(worst, played.worst);
        frames += played.frames;
    }
    state.counters["frame_share"] = seconds / frames / kFrameBudget;
    state.counters["worst_share"] = worst / kFrameBudget;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelFrames)->DenseRange(1, 20)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
