// Heap allocations of one warm frame: the game's session opened on Home and on level 1 (start-up
// done, the first screen shown and settled), then frames counted one by one, with every frame
// painted as a window paints it and headless without painting. Every allocation of the process is
// counted (malloc, calloc and realloc, so C libraries' too). "allocs_per_frame" is the average.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "app/GameSession.h"
#include "engine/platform/Display.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);

namespace {
size_t g_allocations = 0;
}

void* malloc(size_t size) {
    ++g_allocations;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    ++g_allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
    ++g_allocations;
    return __libc_realloc(pointer, size);
}
}

namespace {

constexpr int kWarmFrames = 240;

void CountFrames(benchmark::State& state, const std::string& scene, bool paint) {
    bench::TempDir dir;
    tamblin::app::AppOptions options;
    options.headless = true;
    options.scene = scene;
    options.frames = 0;
    options.dataDir = dir.path().string();
    tamblin::app::GameSession session(options);
    std::string error;
    if (!session.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World& world = session.world();
    // Painted every frame, as a window is.
    std::unique_ptr<engine::Display> screen;
    if (paint) {
        screen = engine::Display::Open({.headless = true, .paintEveryFrame = true});
        screen->Attach(world);
    }
    for (int i = 0; i < kWarmFrames; ++i) world.Frame(engine::Clock::kFixedDeltaTime);
    size_t allocations = 0;
    for (auto _ : state) {
        size_t before = g_allocations;
        world.Frame(engine::Clock::kFixedDeltaTime);
        allocations += g_allocations - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_HomeFrame(benchmark::State& state) { CountFrames(state, "Home", state.range(0) != 0); }
BENCHMARK(BM_HomeFrame)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame(benchmark::State& state) { CountFrames(state, "Level1", state.range(0) != 0); }
BENCHMARK(BM_LevelFrame)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
