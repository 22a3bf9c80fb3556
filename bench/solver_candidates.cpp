// The solver's speed: random candidates of a level played headless, one at a time (one core), each
// in a process forked from the level's first frame, to the ball's outcome or an early stop.
// "candidates_per_s" is per core; "x_real_time" is game time simulated per second of one core
// (the goal is at least 500). `--benchmark_filter=BM_SolverCandidates/13` runs one level.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "Candidate.h"
#include "Simulator.h"

namespace {

using namespace tamblin::solve;

void BM_SolverCandidates(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Simulator simulator(level, 1);
    if (!simulator.error().empty()) {
        state.SkipWithError(simulator.error().c_str());
        return;
    }
    Rng rng(1);
    StrokeShapes shapes;
    constexpr int kBatch = 40;
    long long candidates = 0;
    const long long framesBefore = simulator.framesPlayed();
    for (auto _ : state) {
        std::vector<tamblin::Solution> batch;
        while (batch.size() < kBatch) {
            Candidate c;
            CandidateStroke s = RandomStroke(rng, shapes);
            s.wait = RandomWait(rng, true);
            c.strokes.push_back(s);
            if (InPlay(c)) batch.push_back(c.ToSolution(level, 900));
        }
        benchmark::DoNotOptimize(simulator.Play(batch));
        candidates += kBatch;
    }
    const double frames = static_cast<double>(simulator.framesPlayed() - framesBefore);
    state.counters["candidates_per_s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
    state.counters["frames_per_candidate"] = frames / static_cast<double>(candidates);
}
BENCHMARK(BM_SolverCandidates)->Arg(1)->Arg(13)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
