#pragma once
// The gameplay video recorder: records what the display shows, at a given size and frame rate,
// into an MP4 file in its cache directory, and calls back with that file's path once the file is
// finished. Frames are copied at the end of the frame they were drawn in and encoded on a thread
// of the recorder's own, through a bounded queue. In real time (a window) a frame that finds the
// queue full is dropped, counted and logged, so a slow encoder never holds play up; otherwise
// (headless, where no one waits for a frame) the frame waits for room and none is lost.
//
//   idle -> recording <-> paused -> finishing (the thread writes the rest) -> idle, callback
//
// Everything but the encoding happens on the main thread, the callback included: it comes at the
// start of a frame after the file is finished, or inside Settle(). One recorder per world; the
// last one made is Current().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;

struct VideoSettings {
    int width = 0;   // rounded down to even numbers
    int height = 0;
    int fps = 20;
};

// How one recording went, for the log and for those who check the file.
struct RecordingStats {
    std::string path;
    std::string codec;
    int width = 0;
    int height = 0;
    int framesCaptured = 0;  // frames taken from the screen
    int framesEncoded = 0;   // frames in the file
    int framesDropped = 0;   // frames skipped because the encoder was behind
    bool ok = false;         // the file was written to its end
};

class VideoRecorder {
public:
    using Completion = std::function<void(const std::string& path)>;

    // Frames queued for the encoder at most.
    static constexpr size_t kQueueFrames = 4;

    // Removes what recordings that never finished (the process died) left in `cacheDirectory`.
    VideoRecorder(World& world, std::filesystem::path cacheDirectory, bool realTime);
    // A recording still running is abandoned and its file removed; no callback comes.
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    static VideoRecorder* Current();

    // Starts recording when idle (a stopped recording still finishing is settled first); false
    // (logged) when recording or when the file cannot be created.
    bool StartRecording(const VideoSettings& settings, Completion onComplete);
    // Ends the recording: the rest of the queue is written and the callback follows.
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();
    // True from the start until the stop, paused or not.
    bool IsRecording() const { return state_ == State::Recording || state_ == State::Paused; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Waits for a stopped recording's file and calls back now; nothing when none is finishing.
    void Settle();

    // Removes the files of recordings that never finished from the cache directory; the file of
    // the recording under way stays.
    void ClearCache();

    const std::filesystem::path& cacheDirectory() const { return cacheDirectory_; }
    // The recording finished last.
    const RecordingStats& lastStats() const { return lastStats_; }

private:
    enum class State { Idle, Recording, Paused, Finishing };
    struct Session;

    void Capture();
    void PollFinished();
    void Complete();

    World& world_;
    std::filesystem::path cacheDirectory_;
    bool realTime_;
    State state_ = State::Idle;
    std::unique_ptr<Session> session_;
    RecordingStats lastStats_;
    int captureHook_ = 0;
    int pollHook_ = 0;
    int fileNumber_ = 0;
    VideoRecorder* previous_;
};

}  // namespace engine
