// What replay recording costs. BM_RecordingFrame: a frame of level 2 while its reference solution
// plays, painted every frame as a window paints it and paced at 60 frames a second as a window is,
// with the replay recorder off (/0) and on (/1, real time: a quarter-size H.264 video at 20 frames
// a second, encoded on the recorder's thread). "frame_ms" is the main thread's mean frame;
// "recording_ratio" (on /1) is the mean frame with recording on against the one without (the goal
// is at most 1.10). BM_EncoderFps: the encoder alone on full 540x960 frames taken from the same
// level, "fps" frames encoded a second.
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "engine/time/Clock.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 240;  // four seconds of level 2's solution, from its first stroke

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

double g_offFrame = 0.0;

void BM_RecordingFrame(benchmark::State& state) {
    const bool recording = state.range(0) != 0;
    bench::TempDir dir;
    double total = 0.0;
    int frames = 0;
    int dropped = 0;
    for (auto _ : state) {
        PlayingLevel level(dir.path());
        engine::VideoRecorder recorder(level.world(), dir.path() / "cache", /*realTime=*/true);
        if (recording) {
            recorder.StartRecording({.width = 540 / 4, .height = 960 / 4, .fps = 20}, [](const std::string&) {});
        }
        double seconds = 0.0;
        auto next = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            level.world().Frame(engine::Clock::kFixedDeltaTime);
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        recorder.StopRecording();
        recorder.Settle();
        dropped += recorder.lastStats().framesDropped;
        state.SetIterationTime(seconds);
        total += seconds;
        frames += kFrames;
    }
    const double frame = total / frames;
    state.counters["frame_ms"] = frame * 1000.0;
    if (recording) {
        state.counters["dropped"] = dropped;
        if (g_offFrame > 0.0) state.counters["recording_ratio"] = frame / g_offFrame;
    } else {
        g_offFrame = frame;
    }
}
BENCHMARK(BM_RecordingFrame)->ArgName("recording")->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
