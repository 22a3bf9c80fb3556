// The solver's speed: random candidates of a level played headless, one at a time (one core), each
// in a process forked from the level's first frame, to the ball's outcome or an early stop.
// "candidates_per_s" is per core; "x_real_time" is game time simulated per second of one core
// (the goal is at least 500). On a busy machine the wall-clock figures drop with the load; the
// "_cpu" ones divide by the processor time the plays took (the forked children's and this
// process's), which is what one core of its own would give. `--benchmark_filter=BM_SolverCandidates/13`
// runs one level.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

#include "BenchSupport.h"
#include "Candidate.h"
#include "Simulator.h"

namespace {

using namespace tamblin::solve;

// Processor seconds used so far by this process and its ended children.
double CpuSeconds() {
    double total = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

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
    const double cpuBefore = CpuSeconds();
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
    const double cpu = CpuSeconds() - cpuBefore;
    state.counters["candidates_per_s_cpu"] = static_cast<double>(candidates) / cpu;
    state.counters["x_real_time_cpu"] = frames / 60.0 / cpu;
    state.counters["candidates_per_s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
    state.counters["frames_per_candidate"] = frames / static_cast<double>(candidates);
}
BENCHMARK(BM_SolverCandidates)->Arg(1)->Arg(13)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
