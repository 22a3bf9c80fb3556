// Cost of the remote configuration's getters over a large document: it is parsed once for each
// text the platform hands over, not once per getter.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/core/Reg.h"
#include "game/economy/ConfigController.h"
#include "game/shell/DefaultAPI.h"

namespace {

// A platform whose configuration document is a fixed text.
class ConfigPlatform : public tamblin::DefaultAPI {
public:
    explicit ConfigPlatform(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> GetConfigString(bool) override { return text_; }

private:
    std::string text_;
};

void BM_ConfigGetters(benchmark::State& state) {
    nlohmann::json document = {{"coin", {{"init", 120}}}, {"winpage", {{"star_1", 4}, {"normal_ad_level", {2, 7}}}}};
    for (int64_t i = 0; i < state.range(0); ++i) document["padding"].push_back({{"key", i}, {"value", "x"}});
    tamblin::Reg::PlatformAPI = std::make_shared<ConfigPlatform>(document.dump());
    for (auto _ : state) {
        benchmark::DoNotOptimize(tamblin::ConfigController::GetInitCoinCount());
        benchmark::DoNotOptimize(tamblin::ConfigController::GetWinPageCoinCount());
        benchmark::DoNotOptimize(tamblin::ConfigController::GetWinPageNormalAdLevels());
    }
    tamblin::Reg::PlatformAPI = nullptr;
}
BENCHMARK(BM_ConfigGetters)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
