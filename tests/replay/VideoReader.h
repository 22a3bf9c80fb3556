#pragma once
// Reads an MP4 file back for the tests: its codec, size and every decoded frame as RGB.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tamblin::testing {

struct DecodedVideo {
    std::string codec;  // empty when the file could not be read
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint8_t>> frames;  // width × height × 3 bytes each, rows from the top
};

DecodedVideo DecodeVideo(const std::filesystem::path& file);

// A blank picture is one flat colour (give or take compression noise).
bool IsBlank(const std::vector<uint8_t>& rgb);

}  // namespace tamblin::testing
