// Cost of one tween update: a busy result page has about a hundred coin and button tweens running,
// most of them inside sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTo.h"

namespace {

void BM_UpdateLoopingSequences(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        engine::Sequence s = engine::MakeSequence();
        for (int k = 0; k < 3; ++k) {
            float* v = &values[static_cast<size_t>(i * 3 + k)];
            s.Append(engine::TweenTo(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.2));
        }
        s.InsertCallback(0.1, [] {}).AppendInterval(0.1).SetLoops(-1);
    }
    engine::TweenRunner& runner = engine::TweenRunner::Of(world);
    for (auto _ : state) runner.Update(1.0 / 60.0, 1.0 / 60.0);
    benchmark::DoNotOptimize(values.front());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateLoopingSequences)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
