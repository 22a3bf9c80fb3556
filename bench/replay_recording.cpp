// What replay recording costs. BM_RecordingFrame: a frame of level 2 while its reference solution
// plays, painted every frame as a window paints it and paced at 60 frames a second as a window is,
// with the replay recorder off and on (real time: a quarter-size H.264 video at 20 frames a
// second, encoded on the recorder's thread), in turns. "off_frame_ms" and "on_frame_ms" are the
// main thread's mean frame (the median over the runs); "recording_ratio" is on against off (the
// goal is at most 1.10), "recording_cpu_ratio" the same in the main thread's processor time, which
// other work on a busy machine does not stretch. BM_EncoderFps: the encoder alone on full 540x960 frames taken from the same
// level, "fps" frames encoded a second. BM_FrameCopy: what the main thread spends on one recorded
// frame, copying it for the encoder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/GameSession.h"
#include "engine/media/VideoEncoder.h"
#include "engine/media/VideoFrame.h"
#include "engine/media/VideoRecorder.h"
#include "engine/platform/Display.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 180;  // three seconds of level 2's solution, from its first stroke

// Level 2 with its solution under way, painted every frame by a display of its own.
struct PlayingLevel {
    explicit PlayingLevel(const std::filesystem::path& data) {
        tamblin::app::AppOptions options;
        options.headless = true;
        options.solutionFile = (engine::Resources::Root() / "Solutions" / "Level2.json").string();
        options.frames = 0;
        options.dataDir = data.string();
        session = std::make_unique<tamblin::app::GameSession>(options);
        std::string error;
        if (!session->Open(error)) throw std::runtime_error(error);
        screen = engine::Display::Open({.headless = true, .paintEveryFrame = true});
        screen->Attach(session->world());
        for (int wait = 0; session->world().scenes().activeSceneName() != "Level2"; ++wait) {
            if (wait > 600) throw std::runtime_error("Level2 did not open");
            session->world().Frame(engine::Clock::kFixedDeltaTime);
        }
    }
    engine::World& world() { return session->world(); }

    std::unique_ptr<tamblin::app::GameSession> session;
    std::unique_ptr<engine::Display> screen;
};

// Processor time the calling thread has used, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Run {
    double frame = 0.0;     // mean wall time of a frame
    double cpuFrame = 0.0;  // mean processor time of the main thread in a frame
};

// The main thread's mean frame over one run of the level, recording or not.
Run MeanFrame(const std::filesystem::path& data, bool recording, int* dropped) {
    PlayingLevel level(data);
    engine::VideoRecorder recorder(level.world(), data / "cache", /*realTime=*/true);
    if (recording) recorder.StartRecording({.width = 540 / 4, .height = 960 / 4, .fps = 20}, [](const std::string&) {});
    double seconds = 0.0;
    double cpu = 0.0;
    auto next = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = Clock::now();
        const double cpuStart = ThreadSeconds();
        level.world().Frame(engine::Clock::kFixedDeltaTime);
        cpu += ThreadSeconds() - cpuStart;
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    recorder.StopRecording();
    recorder.Settle();
    *dropped += recorder.lastStats().framesDropped;
    return {seconds / kFrames, cpu / kFrames};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_RecordingFrame(benchmark::State& state) {
    bench::TempDir dir;
    std::vector<double> off, on, cpuOff, cpuOn;
    int dropped = 0;
    for (auto _ : state) {
        // Runs without and with recording take turns, so a busy machine weighs on both alike.
        const Run without = MeanFrame(dir.path(), false, &dropped);
        const Run with = MeanFrame(dir.path(), true, &dropped);
        off.push_back(without.frame);
        on.push_back(with.frame);
        cpuOff.push_back(without.cpuFrame);
        cpuOn.push_back(with.cpuFrame);
        state.SetIterationTime(with.frame * kFrames);
    }
    state.counters["off_frame_ms"] = Median(off) * 1000.0;
    state.counters["on_frame_ms"] = Median(on) * 1000.0;
    state.counters["recording_ratio"] = Median(on) / Median(off);
    state.counters["recording_cpu_ratio"] = Median(cpuOn) / Median(cpuOff);
    state.counters["dropped"] = dropped;
}
BENCHMARK(BM_RecordingFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main thread's part of a recorded frame: copying the painted 540x960 frame at half size each
// way, as the recorder does for a quarter-size video.
void BM_FrameCopy(benchmark::State& state) {
    bench::TempDir dir;
    PlayingLevel level(dir.path());
    level.world().Frame(engine::Clock::kFixedDeltaTime);
    engine::VideoFrame frame;
    for (auto _ : state) {
        if (!engine::ScreenCapture::CopyFrame(frame, 2)) state.SkipWithError("no frame to copy");
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

void BM_EncoderFps(benchmark::State& state) {
    bench::TempDir dir;
    std::vector<engine::VideoFrame> frames;
    {
        PlayingLevel level(dir.path());
        for (int frame = 0; frame < 240; ++frame) {
            level.world().Frame(engine::Clock::kFixedDeltaTime);
            if (frame % 8 != 0) continue;
            engine::VideoFrame& taken = frames.emplace_back();
            if (!engine::ScreenCapture::CopyFrame(taken)) throw std::runtime_error("no frame to copy");
        }
    }
    int encoded = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        engine::VideoEncoder encoder;
        if (!encoder.Open(dir.path() / "bench.mp4", 540, 960, 20)) {
            state.SkipWithError(encoder.error().c_str());
            return;
        }
        const auto start = Clock::now();
        for (int i = 0; i < 120; ++i) {
            engine::VideoFrame& frame = frames[static_cast<size_t>(i) % frames.size()];
            frame.index = i;
            encoder.Write(frame);
        }
        encoder.Finish();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        encoded += encoder.framesWritten();
        state.SetLabel(encoder.codecName());
    }
    state.counters["fps"] = encoded / seconds;
}
BENCHMARK(BM_EncoderFps)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
