/*
 * Open sets up the muxer, encoder and picture buffer, then creates the file and writes its header.
 * Write converts a frame to the encoder's pixel format and size and sends it; Drain moves the
 * finished packets into the file. Finish flushes what the encoder still holds and writes the
 * trailer. Each failing step records its reason through Fail and returns false.
 */
#include "engine/media/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

namespace engine {

// Owns the libraries' raw handles. They start as null and the release calls accept that, so Open
// can give up at any step.
struct VideoEncoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
    bool finished = false;

    ~Impl() {
        // Gives an unfinished file its trailer, which must be written before pb is closed below.
        // Frames still inside the encoder are not flushed.
        if (format && headerWritten && !finished) av_write_trailer(format);
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&picture);
        avcodec_free_context(&codec);
        // avformat_free_context does not close the file, so this comes first.
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

namespace {

// H.264 first (the x264 library when present, else any H.264 encoder), MPEG-4 Part 2 otherwise.
const AVCodec* FindEncoder() {
    if (const AVCodec* x264 = avcodec_find_encoder_by_name("libx264")) return x264;
    if (const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264)) return h264;
    return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

AVPixelFormat SourceFormat(PixelLayout layout) {
    return layout == PixelLayout::BGRA ? AV_PIX_FMT_BGRA : AV_PIX_FMT_RGBA;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

VideoEncoder::VideoEncoder() = default;
// Defined here because unique_ptr needs the complete Impl to delete it.
VideoEncoder::~VideoEncoder() = default;

// A negative code adds the library's own text; 0 means there is none. The constant false lets
// callers write `return Fail(...)`.
bool VideoEncoder::Fail(const std::string& what, int code) {
    error_ = code < 0 ? fmt::format("{0}: {1}", what, AvError(code)) : what;
    return false;
}

bool VideoEncoder::Open(const std::filesystem::path& path, int width, int height, int fps) {
    // The libraries' own chatter (the encoder's statistics) stays out of the game's output.
    av_log_set_level(AV_LOG_ERROR);
    // Replacing an earlier Impl closes its video before the new file is created.
    impl_ = std::make_unique<Impl>();
    width_ = EvenSize(width);
    height_ = EvenSize(height);
    framesWritten_ = 0;
    lastIndex_ = -1;
    error_.clear();
    const AVCodec* encoder = FindEncoder();
    if (!encoder) return Fail("no H.264 or MPEG-4 encoder", 0);
    codecName_ = encoder->name;

    const std::string file = path.string();
    int rc = avformat_alloc_output_context2(&impl_->format, nullptr, "mp4", file.c_str());
    if (rc < 0 || !impl_->format) return Fail("no MP4 muxer", rc);
    impl_->stream = avformat_new_stream(impl_->format, nullptr);
    impl_->codec = avcodec_alloc_context3(encoder);
    impl_->picture = av_frame_alloc();
    impl_->packet = av_packet_alloc();
    if (!impl_->stream || !impl_->codec || !impl_->picture || !impl_->packet) return Fail("out of memory", 0);

    AVCodecContext* c = impl_->codec;
    c->width = width_;
    c->height = height_;
    // One tick is one frame, so a frame's index serves as its timestamp: at 20 fps, index 40 is
    // shown at 2 seconds. fps must be positive.
    c->time_base = AVRational{1, fps};
    c->framerate = AVRational{fps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = fps * 2;  // a key frame every two seconds, so a player can seek
    // Without B-frames, packets leave the encoder in display order.
    c->max_b_frames = 0;
    c->thread_count = 1;    // the game's own threads come first
    // Such a container keeps the codec's parameters in its header; the flag must be set before the
    // encoder is opened.
    if (impl_->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codecName_ == "libx264") {
        av_opt_set(c->priv_data, "preset", "veryfast", 0);
        av_opt_set(c->priv_data, "crf", "23", 0);
    } else {
        // A quarter of a bit per pixel: 134 × 240 at 20 fps gives 160,800 bits a second. The cast
        // comes first so that the product is computed in 64 bits.
        c->bit_rate = static_cast<int64_t>(width_) * height_ * fps / 4;
    }
    if ((rc = avcodec_open2(c, encoder, nullptr)) < 0) return Fail("opening the " + codecName_ + " encoder failed", rc);
    // Has to follow avcodec_open2, which fills in the parameters copied here.
    if ((rc = avcodec_parameters_from_context(impl_->stream->codecpar, c)) < 0) return Fail("stream parameters", rc);
    // Only a request: writing the header may choose another time base, so Drain converts.
    impl_->stream->time_base = c->time_base;

    AVFrame* p = impl_->picture;
    // Format and size decide the planes that av_frame_get_buffer allocates, so they are set first.
    p->format = c->pix_fmt;
    p->width = width_;
    p->height = height_;
    if ((rc = av_frame_get_buffer(p, 0)) < 0) return Fail("picture buffer", rc);

    if ((rc = avio_open(&impl_->format->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0) return Fail("cannot create '" + file + "'", rc);
    if ((rc = avformat_write_header(impl_->format, nullptr)) < 0) return Fail("writing the MP4 header failed", rc);
    // Write, Finish and the destructor rely on this to know that the file has a valid start.
    impl_->headerWritten = true;
    return true;
}

bool VideoEncoder::Write(const VideoFrame& frame) {
    if (!impl_ || !impl_->headerWritten || impl_->finished) return Fail("the video is not open", 0);
    // A skipped frame counts as success: indices 0, 1, 1, 3 encode three frames.
    if (frame.index <= lastIndex_ || frame.width <= 0 || frame.height <= 0) return true;
    // Reuses the scaler while the frame's size and layout stay the same and rebuilds it when they
    // change.
    impl_->scaler = sws_getCachedContext(impl_->scaler, frame.width, frame.height, SourceFormat(frame.layout), width_,
                                         height_, AV_PIX_FMT_YUV420P, SWS_AREA, nullptr, nullptr, nullptr);
    if (!impl_->scaler) return Fail("no scaler for the frame", 0);
    AVFrame* p = impl_->picture;
    // The encoder may still refer to the last picture's buffer; this gives a fresh one in that
    // case, so its pixels are not overwritten.
    int rc = av_frame_make_writable(p);
    if (rc < 0) return Fail("picture buffer", rc);
    const uint8_t* source[1] = {frame.pixels.data()};
    const int strides[1] = {frame.stride};
    sws_scale(impl_->scaler, source, strides, 0, frame.height, p->data, p->linesize);
    p->pts = frame.index;
    lastIndex_ = frame.index;
    if ((rc = avcodec_send_frame(impl_->codec, p)) < 0) return Fail("encoding failed", rc);
    ++framesWritten_;
    // Emptying the encoder after each frame keeps it ready to accept the next.
    return Drain();
}

bool VideoEncoder::Drain() {
    for (;;) {
        int rc = avcodec_receive_packet(impl_->codec, impl_->packet);
        // Both are normal ends: the encoder wants more input, or it has been flushed completely.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return Fail("encoding failed", rc);
        // Each frame lasts one tick, the last one too: without a duration the file's edit list
        // would leave the last frame out.
        if (impl_->packet->duration <= 0) impl_->packet->duration = 1;
        // Converts from frame ticks to the stream's units, duration included: with a stream base
        // of 1/12800 at 20 fps, tick 3 becomes 1920.
        av_packet_rescale_ts(impl_->packet, impl_->codec->time_base, impl_->stream->time_base);
        impl_->packet->stream_index = impl_->stream->index;
        // Takes over the packet's data and leaves it blank for the next round.
        rc = av_interleaved_write_frame(impl_->format, impl_->packet);
        if (rc < 0) return Fail("writing the video failed", rc);
    }
}

bool VideoEncoder::Finish() {
    if (!impl_ || !impl_->headerWritten || impl_->finished) return Fail("the video is not open", 0);
    // A null frame tells the encoder that no more will come, so Drain then runs to the end of the
    // stream.
    int rc = avcodec_send_frame(impl_->codec, nullptr);
    if (rc < 0) return Fail("flushing the encoder failed", rc);
    if (!Drain()) return false;
    // Set before the trailer is written, so the destructor does not try a second one if this
    // fails.
    impl_->finished = true;
    if ((rc = av_write_trailer(impl_->format)) < 0) return Fail("writing the MP4 index failed", rc);
    // Closing can report a failed write of buffered data. It also nulls pb, so the destructor does
    // not close it again.
    if ((rc = avio_closep(&impl_->format->pb)) < 0) return Fail("closing the file failed", rc);
    return true;
}

}  // namespace engine
