// Cost of one raise on the bus: the most frequent event is LineLengthChanged, once per line segment.
#include "game/core/AppEventDispatcher.h"

#include <benchmark/benchmark.h>

namespace {

struct Counter {
    float total = 0.0f;
    void OnLineLengthChanged(tamblin::AppEvent<float>& evt) { total += evt.Data; }
};

void BM_DispatchWithPayload(benchmark::State& state) {
    tamblin::AppEventDispatcher bus;
    // Sized once and never grown, because each listener is given the address of its element and a
    // reallocation would leave that address dangling.
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (Counter& c : counters) {
        bus.AddEventListener(tamblin::AppEventType::LineLengthChanged,
                             tamblin::AppEventListener<tamblin::AppEvent<float>>(&c, &Counter::OnLineLengthChanged));
    }
    for (auto _ : state) bus.DispatchEventWith(tamblin::AppEventType::LineLengthChanged, 0.25f);
    // front() needs at least one counter, which the arguments 1, 4 and 16 guarantee.
    benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(BM_DispatchWithPayload)->Arg(1)->Arg(4)->Arg(16);

// With no listener added, this times the bare cost of raising an event that goes nowhere.
void BM_DispatchToNobody(benchmark::State& state) {
    tamblin::AppEventDispatcher bus;
    for (auto _ : state) bus.DispatchEvent(tamblin::AppEventType::ShopDialogClosed);
}
BENCHMARK(BM_DispatchToNobody);

}  // namespace

BENCHMARK_MAIN();
