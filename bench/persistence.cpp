// Cost of the game's saves: the level result file with a record for each of the 170 levels,
// written and read through CacheUtil, one preference write followed by Save(), and reading a
// stored progress summary however long.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "BenchSupport.h"
#include "engine/files/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/CacheUtil.h"
#include "game/core/CPlayerPrefs.h"
#include "game/levels/GameLevelRecord.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using tamblin::CacheUtil;
using tamblin::GameLevelRecordDataFormat;

constexpr const char* kFileName = "lvlRrd.dat";

// A data directory of its own for the length of one benchmark.
class BenchDataDir {
public:
    BenchDataDir() {
        engine::PlayerPrefs::Close();
        engine::DataPaths::SetPersistentDataPath(dir_.path());
    }
    ~BenchDataDir() { engine::PlayerPrefs::Close(); }

private:
    bench::TempDir dir_;
};

GameLevelRecordDataFormat AllLevels() {
    GameLevelRecordDataFormat records;
    records.recordItems.emplace();
    for (int32_t id = 1; id <= 170; ++id) {
        records.recordItems->push_back({id, id % 4, 1 + id % 5, 10.0f + 0.25f * static_cast<float>(id), 3.5f * static_cast<float>(id)});
    }
    return records;
}

void BM_EncodeDecodeRecords170(benchmark::State& state) {
    GameLevelRecordDataFormat records = AllLevels();
    for (auto _ : state) {
        std::string bytes = engine::NrbfWriter::Write(records.ToGraph());
        auto read = engine::NrbfReader::Read(bytes, GameLevelRecordDataFormat::StoredLayouts());
        auto back = GameLevelRecordDataFormat::FromGraph(*read.graph);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_EncodeDecodeRecords170);

// Includes the flush to disk and the rename that make the save survive a crash.
void BM_SaveAndLoadRecordFile170(benchmark::State& state) {
    BenchDataDir data;
    GameLevelRecordDataFormat records = AllLevels();
    for (auto _ : state) {
        if (!CacheUtil::Save(records, kFileName)) state.SkipWithError("save failed");
        auto loaded = CacheUtil::Load<GameLevelRecordDataFormat>(kFileName);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SaveAndLoadRecordFile170)->Unit(benchmark::kMicrosecond);

void BM_PrefWriteAndSave(benchmark::State& state) {
    BenchDataDir data;
    int32_t coins = 0;
    for (auto _ : state) {
        tamblin::CPlayerPrefs::SetInt("usr_ink_volume", ++coins);
        tamblin::CPlayerPrefs::Save();
    }
}
BENCHMARK(BM_PrefWriteAndSave)->Unit(benchmark::kMicrosecond);

// The writes that are left to the store's own flushing.
void BM_PrefWriteUnsaved(benchmark::State& state) {
    BenchDataDir data;
    int32_t clicks = 0;
    for (auto _ : state) tamblin::CPlayerPrefs::SetInt("usr_hint_clicks", ++clicks);
}
BENCHMARK(BM_PrefWriteUnsaved);

// Reading a stored progress summary of N orders, as a damaged or edited store may hold: the time
// must grow with N, not with its square.
void BM_ReadStoredProgress(benchmark::State& state) {
    nlohmann::json orders = nlohmann::json::array();
    for (int64_t i = state.range(0); i > 0; --i) orders.push_back(i);
    std::string text = nlohmann::json{{"passedLevelOrders", orders}, {"availbleLevelOrders", orders}}.dump();
    for (auto _ : state) {
        auto item = tamblin::GameLevelRecord::ItemFromJson(text);
        benchmark::DoNotOptimize(item);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadStoredProgress)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
