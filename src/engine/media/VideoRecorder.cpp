/*
 * Samples the screen at the video's rate on the main thread and hands the copies to a worker
 * thread that encodes them into an MP4 file. An end-of-frame hook runs Capture, which takes a
 * frame from the session's queue, fills it and pushes it; Encode pops it, writes it and releases
 * it for reuse. Stopping closes the queue, and the worker drains it, finishes the file and sets
 * done. A frame-start hook sees that flag and runs Complete, which joins the thread, fills the
 * stats and calls back. The session must outlive its worker, so it is destroyed only after a join.
 */
#include "engine/media/VideoRecorder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/media/FrameQueue.h"
#include "engine/media/VideoEncoder.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Recorders form a chain: each remembers the one that was current before it, and its destructor
// puts that one back.
VideoRecorder* g_current = nullptr;

constexpr const char* kFilePrefix = "recording";

// Matches by name alone, in step with the names StartRecording builds: "recording3.mp4" passes,
// "clip.mp4" does not.
bool IsRecordingFile(const std::filesystem::path& file) {
    return file.filename().string().starts_with(kFilePrefix) && file.extension() == ".mp4";
}

}  // namespace

// One recording: the file, the encoder's thread and the queue between it and the main thread.
struct VideoRecorder::Session {
    explicit Session(size_t queueFrames) : queue(queueFrames) {}

    std::filesystem::path path;
    Completion onComplete;
    VideoEncoder encoder;
    FrameQueue queue;
    std::thread worker;
    std::atomic<bool> done{false};
    // A plain bool is enough: the main thread reads it after joining the worker, which makes the
    // worker's writes visible.
    bool ok = true;  // written by the worker, read once done
    std::string error;

    int fps = 20;
    double startTime = 0.0;
    double pausedTime = 0.0;  // real time spent paused, not counted in the video
    double pauseStart = 0.0;
    // The lowest index still free to capture; it keeps indices strictly rising when several
    // display frames fall in one video frame.
    int64_t nextIndex = 0;
    int captured = 0;
    int dropped = 0;

    void Encode() {
        // The encoder gives way to the game's own threads when the processor is busy.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        while (auto frame = queue.Pop()) {
            // After a failed write the loop goes on popping and releasing without encoding, so a
            // main thread waiting in Acquire still gets its room. The first error is the one kept.
            if (ok && !encoder.Write(*frame)) {
                ok = false;
                error = encoder.error();
            }
            queue.Release(std::move(frame));
        }
        if (ok && !encoder.Finish()) {
            ok = false;
            error = encoder.error();
        }
        // Must stay the last step: the release store pairs with the acquire load in PollFinished,
        // which takes the flag to mean that the file and the results are final.
        done.store(true, std::memory_order_release);
    }
};

VideoRecorder::VideoRecorder(World& world, std::filesystem::path cacheDirectory, bool realTime)
    : world_(world), cacheDirectory_(std::move(cacheDirectory)), realTime_(realTime), previous_(g_current) {
    ClearCache();
    captureHook_ = world_.AddFrameHook(FramePhase::EndOfFrame, [this] { Capture(); });
    pollHook_ = world_.AddFrameHook(FramePhase::FrameStart, [this] { PollFinished(); });
    g_current = this;
}

VideoRecorder::~VideoRecorder() {
    // With the hooks gone, neither Capture nor PollFinished can run on a recorder that is being
    // torn down.
    world_.RemoveFrameHook(captureHook_);
    world_.RemoveFrameHook(pollHook_);
    if (session_) {
        session_->queue.Close();
        // The worker uses the session and writes the file, so it has to end before the file is
        // removed and the session destroyed.
        if (session_->worker.joinable()) session_->worker.join();
        std::error_code ec;
        std::filesystem::remove(session_->path, ec);
        if (state_ != State::Finishing) Log::Info("A running recording was abandoned");
    }
    if (g_current == this) g_current = previous_;
}

VideoRecorder* VideoRecorder::Current() { return g_current; }

void VideoRecorder::ClearCache() {
    std::error_code ec;
    // With an error code given, a directory that cannot be opened yields an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(cacheDirectory_, ec)) {
        if (!entry.is_regular_file(ec) || !IsRecordingFile(entry.path())) continue;
        if (session_ && entry.path() == session_->path) continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) {
            Log::Info("Removed the unfinished recording '{0}'", entry.path().string());
        }
    }
}

bool VideoRecorder::StartRecording(const VideoSettings& settings, Completion onComplete) {
    if (IsRecording()) {
        Log::Warning("A recording is already running");
        return false;
    }
    // There is one session slot, so a recording still finishing is completed first, which waits
    // for its thread and runs its callback here.
    Settle();
    std::error_code ec;
    std::filesystem::create_directories(cacheDirectory_, ec);
    auto session = std::make_unique<Session>(kQueueFrames);
    session->path = cacheDirectory_ / fmt::format("{0}{1}.mp4", kFilePrefix, ++fileNumber_);
    session->onComplete = std::move(onComplete);
    session->fps = settings.fps > 0 ? settings.fps : 20;
    // The session is still local at this point, so a failed start leaves the recorder idle and its
    // callback is never called.
    if (!session->encoder.Open(session->path, settings.width, settings.height, session->fps)) {
        Log::Error("Recording '{0}' cannot start: {1}", session->path.string(), session->encoder.error());
        std::filesystem::remove(session->path, ec);
        return false;
    }
    session->startTime = world_.clock().unscaledTime();
    // The worker keeps a raw pointer; moving the unique_ptr into session_ leaves the Session at
    // the same address.
    Session* raw = session.get();
    session->worker = std::thread([raw] { raw->Encode(); });
    session_ = std::move(session);
    state_ = State::Recording;
    return true;
}

void VideoRecorder::Capture() {
    if (state_ != State::Recording) return;
    Session& s = *session_;
    const double elapsed = world_.clock().unscaledTime() - s.startTime - s.pausedTime;
    // The small addend keeps a product that rounds just below a whole number from falling one
    // frame back. At 20 fps, 0.05 s gives index 1 even if the product comes out as 0.9999999,
    // while 0.0167 s gives 0, which is already taken and returns below.
    const auto index = static_cast<int64_t>(std::floor(elapsed * s.fps + 1e-6));
    if (index < s.nextIndex) return;
    // The index is used up before a frame is acquired, so a dropped or failed copy leaves a gap in
    // the indices and later frames keep their true times.
    s.nextIndex = index + 1;
    std::unique_ptr<VideoFrame> frame = realTime_ ? s.queue.TryAcquire() : s.queue.Acquire();
    if (!frame) {
        if (s.dropped++ == 0) Log::Warning("The replay encoder is behind: frames are dropped");
        return;
    }
    // Frames are copied at no more than twice the video's size each way: the encoder's scaling
    // still averages, and the main thread reads and writes a fraction of a large screen.
    const int step = std::max(1, std::min(Screen::width() / (2 * s.encoder.width()), Screen::height() / (2 * s.encoder.height())));
    if (!ScreenCapture::CopyFrame(*frame, step)) {
        s.queue.Release(std::move(frame));
        return;
    }
    frame->index = index;
    ++s.captured;
    s.queue.Push(std::move(frame));
}

void VideoRecorder::StopRecording() {
    if (!IsRecording()) return;
    session_->queue.Close();
    state_ = State::Finishing;
}

void VideoRecorder::PauseRecording() {
    if (state_ != State::Recording) return;
    session_->pauseStart = world_.clock().unscaledTime();
    state_ = State::Paused;
}

void VideoRecorder::ResumeRecording() {
    if (state_ != State::Paused) return;
    // Capture subtracts this total from the elapsed time, so indices continue where they stopped:
    // a pause from 3 s to 8 s adds 5 s, and a frame at 8 s still counts as 3 s.
    session_->pausedTime += world_.clock().unscaledTime() - session_->pauseStart;
    state_ = State::Recording;
}

void VideoRecorder::PollFinished() {
    if (state_ == State::Finishing && session_->done.load(std::memory_order_acquire)) Complete();
}

void VideoRecorder::Settle() {
    if (state_ == State::Finishing) Complete();
}

void VideoRecorder::Complete() {
    // Taking the session out and going idle before the callback lets the callback find a recorder
    // that is ready to start again.
    std::unique_ptr<Session> s = std::move(session_);
    // Returns almost at once when PollFinished saw done; from Settle it blocks until the rest of
    // the queue is encoded.
    s->worker.join();
    state_ = State::Idle;
    lastStats_ = RecordingStats{.path = s->path.string(),
                                .codec = s->encoder.codecName(),
                                .width = s->encoder.width(),
                                .height = s->encoder.height(),
                                .framesCaptured = s->captured,
                                .framesEncoded = s->encoder.framesWritten(),
                                .framesDropped = s->dropped,
                                .ok = s->ok};
    if (s->ok) {
        Log::Info("Recorded '{0}': {1} frames of {2}x{3} ({4}), {5} dropped", lastStats_.path, lastStats_.framesEncoded,
                  lastStats_.width, lastStats_.height, lastStats_.codec, lastStats_.framesDropped);
    } else {
        Log::Error("Recording '{0}' failed: {1}", lastStats_.path, s->error);
        std::error_code ec;
        std::filesystem::remove(s->path, ec);
    }
    // Called after a failure too, with the path of a file that has just been removed;
    // lastStats().ok tells the two cases apart.
    if (s->onComplete) s->onComplete(lastStats_.path);
}

}  // namespace engine
