// The gameplay video recorder on a headless display: what it writes is what was drawn, at its frame
// rate, read back from the MP4 file; the bounded queue between the main thread and the encoder; the
// completion on the main thread; what an unfinished recording leaves behind.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "VideoReader.h"
#include "engine/core/World.h"
#include "engine/media/FrameQueue.h"
#include "engine/media/VideoRecorder.h"
#include "engine/platform/Display.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Screen.h"

namespace tamblin {
namespace {

namespace fs = std::filesystem;
using testing::DecodeVideo;
using testing::IsBlank;

// A pool of two buffers goes round through acquire, push, pop and release. With both taken, a
// third TryAcquire gets null instead of waiting, and one succeeds again once the popped buffer
// went back through Release.
TEST(FrameQueueTest, AFullQueueGivesNoBufferUntilOneComesBack) {
    engine::FrameQueue queue(2);
    auto first = queue.TryAcquire();
    auto second = queue.TryAcquire();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(queue.TryAcquire(), nullptr) << "every buffer is in use: the producer drops the frame";
    first->index = 1;
    second->index = 2;
    queue.Push(std::move(first));
    queue.Push(std::move(second));
    auto popped = queue.Pop();
    EXPECT_EQ(popped->index, 1) << "frames leave in the order they came";
    queue.Release(std::move(popped));
    EXPECT_NE(queue.TryAcquire(), nullptr);
    // Frame 2 is still queued here. The consumer gets it first and then null, which tells it that
    // the queue is both closed and empty.
    queue.Close();
    EXPECT_EQ(queue.Pop()->index, 2) << "what was queued before the close is still handed over";
    EXPECT_EQ(queue.Pop(), nullptr);
}

// Every test starts with its own directory, display and world, but makes the recorder itself
// through Recorder(), because some tests must put files in place before its constructor runs.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the directories of different tests apart, and clearing the
        // directory first removes what an aborted run left there.
        dir = fs::temp_directory_path() / ("tamblin_recorder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        display = engine::Display::Open({.headless = true, .width = 540, .height = 960});
        world = std::make_unique<engine::World>();
        display->Attach(*world);
        // A square that moves right by a pixel a frame over a dark background.
        world->AddFrameHook(engine::FramePhase::Render, [this] {
            // After 200 frames the left edge is near 220 and the right edge near 420, still inside
            // the width of 540, so the square moves without leaving the picture.
            const float x = 20.0f + static_cast<float>(world->clock().frameCount());
            engine::DrawCommand& c = engine::FrameDrawList(*world).Add();
            c.color = engine::Color::FromBytes(0xF0, 0xC0, 0x20);
            // Two triangles make the square; they share the diagonal from (x, 300) to (x + 200,
            // 500).
            c.vertices = {{x, 300}, {x + 200, 300}, {x + 200, 500}, {x, 300}, {x + 200, 500}, {x, 500}};
        });
    }
    void TearDown() override {
        // The recorder refers to the world and the world is attached to the display, so they go in
        // the reverse order of their making. The directory goes last, after the recorder that
        // writes into it.
        recorder.reset();
        world.reset();
        display.reset();
        fs::remove_all(dir);
    }

    // With realTime false the main thread waits for a busy encoder; with true it drops the frame.
    // The reference holds until the recorder is reset or this method is called again.
    engine::VideoRecorder& Recorder(bool realTime = false) {
        recorder = std::make_unique<engine::VideoRecorder>(*world, dir / "cache", realTime);
        return *recorder;
    }
    // On the 540 x 960 display this asks for 135 x 240. The odd width makes the recorder round,
    // and the file comes out 134 wide.
    engine::VideoSettings QuarterScreen() const {
        return {.width = engine::Screen::width() / 4, .height = engine::Screen::height() / 4, .fps = 20};
    }

    fs::path dir;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::VideoRecorder> recorder;
    std::optional<std::string> completed;
};

TEST_F(RecorderTest, TheFileHoldsEveryFrameTakenAtTheFrameRateAndSize) {
    engine::VideoRecorder& r = Recorder();
    ASSERT_TRUE(r.StartRecording(QuarterScreen(), [this](const std::string& path) { completed = path; }));
    world->RunFrames(60);  // one second of play: 20 video frames after the one at the start
    r.StopRecording();
    EXPECT_FALSE(r.IsRecording());
    EXPECT_FALSE(completed) << "the file is finished on the encoder's thread; the callback comes later";
    // Waits for the encoder's thread and lets the callback run, so the statistics and the file are
    // read only after it.
    r.Settle();
    ASSERT_TRUE(completed);
    const engine::RecordingStats& stats = r.lastStats();
    EXPECT_TRUE(stats.ok);
    // A frame of play lasts 1/60 s, so three of them make one video frame at 20 a second: 60 / 3 =
    // 20, and the one at the start makes 21.
    EXPECT_EQ(stats.framesCaptured, 21);
    EXPECT_EQ(stats.framesDropped, 0) << "headless, a frame waits for the encoder";

    testing::DecodedVideo video = DecodeVideo(*completed);
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.width, 134) << "540 / 4, rounded down to an even width";
    EXPECT_EQ(video.height, 240);
    ASSERT_EQ(static_cast<int>(video.frames.size()), stats.framesEncoded);
    EXPECT_EQ(stats.framesEncoded, 21);
    EXPECT_FALSE(IsBlank(video.frames.front()));
    EXPECT_FALSE(IsBlank(video.frames.back()));
    EXPECT_NE(video.frames.front(), video.frames.back()) << "the square moved";
}

TEST_F(RecorderTest, PausedTimeIsLeftOutAndTheCallbackComesAtAFrameStart) {
    engine::VideoRecorder& r = Recorder();
    int calls = 0;
    ASSERT_TRUE(r.StartRecording(QuarterScreen(), [&calls](const std::string&) { ++calls; }));
    world->RunFrames(30);
    r.PauseRecording();
    EXPECT_TRUE(r.IsRecording() && r.IsPaused());
    world->RunFrames(120);
    r.ResumeRecording();
    world->RunFrames(30);
    r.StopRecording();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The callback comes from a running frame, so the wait has to keep running frames; the short
    // sleep leaves the encoder's thread time to finish. The deadline turns a callback that never
    // comes into a failed check instead of a hang.
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        world->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.lastStats().framesCaptured, 21) << "one second recorded, two seconds paused";
    EXPECT_EQ(static_cast<int>(DecodeVideo(r.lastStats().path).frames.size()), 21);
}

TEST_F(RecorderTest, UnfinishedRecordingsAreRemovedAndOnlyThem) {
    fs::create_directories(dir / "cache");
    // Has to exist before Recorder() is called, as the constructor does the clean-up checked
    // below.
    std::ofstream(dir / "cache" / "recording3.mp4") << "half a video, left by a killed process";
    std::ofstream(dir / "cache" / "notes.txt") << "not the recorder's";
    engine::VideoRecorder& r = Recorder();
    EXPECT_FALSE(fs::exists(dir / "cache" / "recording3.mp4"));
    EXPECT_TRUE(fs::exists(dir / "cache" / "notes.txt"));

    ASSERT_TRUE(r.StartRecording(QuarterScreen(), [](const std::string&) {}));
    world->RunFrames(3);
    r.ClearCache();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "cache")) files += entry.path().extension() == ".mp4" ? 1 : 0;
    EXPECT_EQ(files, 1) << "the file being written stays";

    recorder.reset();  // the process ends while recording: no file is left, no callback runs
    for (const auto& entry : fs::directory_iterator(dir / "cache")) EXPECT_NE(entry.path().extension(), ".mp4");
}

TEST_F(RecorderTest, ARecorderThatCannotWriteDoesNotStart) {
    // With a regular file under this name the directory cannot be created, so the failure has to
    // come back as false from StartRecording.
    std::ofstream(dir / "cache") << "a file where the cache directory should be";
    engine::VideoRecorder& r = Recorder();
    EXPECT_FALSE(r.StartRecording(QuarterScreen(), [](const std::string&) {}));
    EXPECT_FALSE(r.IsRecording());
}

TEST_F(RecorderTest, InRealTimeAFrameTheEncoderHasNoRoomForIsDroppedAndCounted) {
    engine::VideoRecorder& r = Recorder(/*realTime=*/true);
    ASSERT_TRUE(r.StartRecording(QuarterScreen(), [](const std::string&) {}));
    // Each frame lasts a whole video frame and comes as fast as the machine runs: the main
    // thread never waits, so whatever the encoder cannot keep up with is dropped.
    for (int frame = 0; frame < 200; ++frame) world->Frame(1.0 / 20.0);
    r.StopRecording();
    r.Settle();
    const engine::RecordingStats& stats = r.lastStats();
    // How many frames are dropped depends on the machine. Only the sum is fixed: each call of
    // Frame ends as one captured or one dropped frame.
    EXPECT_EQ(stats.framesCaptured + stats.framesDropped, 200);
    EXPECT_EQ(stats.framesEncoded, stats.framesCaptured);
    EXPECT_EQ(static_cast<int>(DecodeVideo(stats.path).frames.size()), stats.framesEncoded);
}

}  // namespace
}  // namespace tamblin
