#pragma once
// One captured picture on its way to the video encoder: the screen's pixels as they lay in memory
// (rows from the top) and its place in the video, in frames of the video's rate.

#include <cstdint>
#include <vector>

namespace engine {

enum class PixelLayout {
    RGBA,  // bytes R, G, B, A
    BGRA,  // bytes B, G, R, A (SDL's ARGB8888 and RGB888 on little-endian machines)
};

struct VideoFrame {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
    PixelLayout layout = PixelLayout::RGBA;
    std::vector<uint8_t> pixels;
    int64_t index = 0;  // presentation time in frames of the video's rate
};

}  // namespace engine
