// Cost of one frame of the level list while a finger scrolls its recycled grid over all 170 levels:
// the scroll view moves, the grid re-binds its window of cells (numbers, locks, stars, thumbnail
// requests) and the frame builds its draw list. The shipped scene and cell template are used, with
// no display. "frame_share" is that time as a share of the 1/60 s a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/files/DataPaths.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/dialogs/DialogComponents.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelListController.h"
#include "game/levels/ScrollGridView.h"
#include "game/shell/ScreenshotManager.h"
#include "game/shell/ShellComponents.h"

namespace {

using namespace engine;
using namespace tamblin;

void BM_LevelGridScrollFrame(benchmark::State& state) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tamblin_bench_level_grid";
    std::filesystem::create_directories(data);
    DataPaths::SetPersistentDataPath(data);
    RegisterEngineComponents();
    ShellComponents::Register();
    DialogComponents::Register();
    RegisterGameplayComponents();
    Screen::SetSize(540, 960);
    World world;
    GameObject* cache = world.CreateGameObject("ScreenshotManager");
    cache->SetPersistent(true);
    cache->AddComponent<ScreenshotManager>();
    world.scenes().LoadScene("LevelList");
    world.RunFrames(2);
    std::vector<LevelListController*> lists = world.FindObjectsOfType<LevelListController>();
    if (lists.empty() || !lists[0]->gridView) {
        state.SkipWithError("no level list");
        return;
    }
    lists[0]->gridView->SetDataSource(GameRecord::GetAllLevelInfos(), GameRecord::MaxLevelCount(), 0);
    world.RunFrames(60);

    double seconds = 0.0;
    int frame = 0;
    world.input().QueueTouch(0, TouchPhase::Began, {270, 300});
    for (auto _ : state) {
        // Drags of 400 pixels up, then down again, so the rows keep turning over.
        int step = frame % 80;
        float y = 300.0f + 10.0f * static_cast<float>(step < 40 ? step : 80 - step);
        world.input().QueueTouch(0, TouchPhase::Moved, {270, y});
        ++frame;
        auto start = std::chrono::steady_clock::now();
        world.RunFrames(1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(FrameDrawList(world).commands().size());
    }
    state.counters["frame_share"] = benchmark::Counter(seconds * 60.0, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelGridScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
