/*
 * Decodes a video file into RGB pictures in memory and tells whether a picture is all one colour,
 * so that tests can check what a recording really holds. Packets of the best video stream go to
 * the decoder, and each frame it gives back is converted and appended to the result. A file that
 * cannot be opened or decoded gives a result without frames instead of an error.
 */
#include "VideoReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace tamblin::testing {

namespace {

// The scaler is taken by reference because sws_getCachedContext may free the old context and
// return another; the caller keeps the latest and frees it once.
void Keep(DecodedVideo& video, SwsContext*& scaler, const AVFrame* frame) {
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                  frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
    std::vector<uint8_t> rgb(static_cast<size_t>(frame->width) * frame->height * 3);
    uint8_t* out[1] = {rgb.data()};
    // Rows are packed without padding, so pictures compare byte by byte: 134 x 240 takes 134 * 240
    // * 3 = 96480 bytes.
    const int strides[1] = {frame->width * 3};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, out, strides);
    video.frames.push_back(std::move(rgb));
}

}  // namespace

DecodedVideo DecodeVideo(const std::filesystem::path& file) {
    DecodedVideo video;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return video;
    const AVCodec* codec = nullptr;
    const int stream = avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* context = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    if (context && avcodec_parameters_to_context(context, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(context, codec, nullptr) >= 0) {
        video.codec = codec->name;
        video.width = context->width;
        video.height = context->height;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        SwsContext* scaler = nullptr;
        auto receive = [&] {
            while (avcodec_receive_frame(context, frame) >= 0) Keep(video, scaler, frame);
        };
        // A decoder that holds frames refuses the next packet until they are taken.
        auto send = [&](const AVPacket* p) {
            while (avcodec_send_packet(context, p) == AVERROR(EAGAIN)) receive();
            receive();
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream) send(packet);
            av_packet_unref(packet);
        }
        // A null packet marks the end of the stream and brings out the frames the decoder still
        // holds; without it the last ones would be missing.
        send(nullptr);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return video;
}

bool IsBlank(const std::vector<uint8_t>& rgb) {
    // Compression noise aside, a blank picture is one colour everywhere.
    uint8_t low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    // The bytes run R, G, B, so i % 3 picks the channel.
    for (size_t i = 0; i < rgb.size(); ++i) {
        low[i % 3] = std::min(low[i % 3], rgb[i]);
        high[i % 3] = std::max(high[i % 3], rgb[i]);
    }
    for (int c = 0; c < 3; ++c) {
        // A spread of 24 still counts as noise, 25 as a picture. An empty buffer counts as blank,
        // since its spread is 0 - 255.
        if (high[c] - low[c] > 24) return false;
    }
    return true;
}

}  // namespace tamblin::testing
