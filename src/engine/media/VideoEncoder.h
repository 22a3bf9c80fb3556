#pragma once
// Writes an MP4 file of H.264 video from captured frames, scaling each to the video's size
// (libavcodec, libavformat, libswscale). Where the libraries offer no H.264 encoder it falls back
// to MPEG-4 Part 2, which MP4 also carries. Not thread-safe: one thread uses one encoder.
//
//   VideoEncoder encoder;
//   if (encoder.Open("out.mp4", 134, 240, 20)) {
//       for (const VideoFrame& f : frames) encoder.Write(f);
//       encoder.Finish();
//   }

#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/VideoFrame.h"

namespace engine {

class VideoEncoder {
public:
    // Video sizes are rounded down to even numbers (at least 2): 4:2:0 video needs them.
    static int EvenSize(int size) { return size < 2 ? 2 : size & ~1; }

    VideoEncoder();
    ~VideoEncoder();  // a file not finished is closed as it stands
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Creates the file. False, with the reason in error(), when no encoder or file can be opened.
    bool Open(const std::filesystem::path& path, int width, int height, int fps);
    // Encodes one frame at its index; frames must come in rising index order (repeats are
    // skipped). False, with error(), when encoding or writing fails.
    bool Write(const VideoFrame& frame);
    // Flushes the encoder and writes the file's index. False, with error(), on failure.
    bool Finish();

    int width() const { return width_; }
    int height() const { return height_; }
    int framesWritten() const { return framesWritten_; }
    const std::string& codecName() const { return codecName_; }
    const std::string& error() const { return error_; }

private:
    struct Impl;
    bool Fail(const std::string& what, int code);
    bool Drain();

    std::unique_ptr<Impl> impl_;
    int width_ = 0;
    int height_ = 0;
    int framesWritten_ = 0;
    int64_t lastIndex_ = -1;
    std::string codecName_;
    std::string error_;
};

}  // namespace engine
