// Headless play as the level verifier and the tests run it: the Sandbox for 6000 frames (100 s of
// game time) through the game's own session, after its start-up. "x_real_time" is how many times
// faster than real time the frames run; "replay_cost" is the time of the same run replaying a
// 6000-frame input script (an event every frame) over the time without one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "app/GameSession.h"
#include "engine/input/InputScript.h"

namespace {

constexpr int kFrames = 6000;
constexpr double kGameSeconds = kFrames / 60.0;

// A pointer resting in the middle of the screen, reported on every frame.
std::filesystem::path WriteScript(const std::filesystem::path& dir) {
    engine::InputScript script;
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::MouseMove;
    move.position = {270.0f, 480.0f};
    for (uint64_t frame = 1; frame <= kFrames; ++frame) script.Add(frame, move);
    std::filesystem::path path = dir / "script.json";
    if (!script.Save(path)) throw std::runtime_error("cannot write the input script");
    return path;
}

// Seconds the Sandbox's frames take once the session is open (the result line is not printed).
double RunSandbox(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
    tamblin::app::AppOptions options;
    options.headless = true;
    options.scene = "Sandbox";
    options.frames = kFrames;
    options.dataDir = dataDir.string();
    options.inputFile = script.string();
    tamblin::app::GameSession session(options);
    std::string error;
    if (!session.Open(error)) throw std::runtime_error(error);
    std::ostringstream discard;
    std::streambuf* out = std::cout.rdbuf(discard.rdbuf());
    auto start = std::chrono::steady_clock::now();
    int rc = session.RunHeadless();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout.rdbuf(out);
    if (rc != 0) throw std::runtime_error("the headless run failed");
    return seconds;
}

void BM_HeadlessSandbox(benchmark::State& state) {
    bench::TempDir dir;
    double total = 0.0;
    for (auto _ : state) {
        double seconds = RunSandbox(dir.path(), {});
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["x_real_time"] = kGameSeconds * static_cast<double>(state.iterations()) / total;
}
BENCHMARK(BM_HeadlessSandbox)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReplayCost(benchmark::State& state) {
    bench::TempDir dir;
    std::filesystem::path script = WriteScript(dir.path());
    double with = 0.0;
    double without = 0.0;
    for (auto _ : state) {
        double replayed = RunSandbox(dir.path(), script);
        without += RunSandbox(dir.path(), {});
        with += replayed;
        state.SetIterationTime(replayed);
    }
    state.counters["replay_cost"] = with / without;
}
BENCHMARK(BM_ReplayCost)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
