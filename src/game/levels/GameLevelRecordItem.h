#pragma once
// The best recorded result of one level (or one attempt while it runs).

#include <cstdint>

namespace tamblin {

struct GameLevelRecordItem {
    int32_t levelID = 0;  // level id, not order
    int32_t stars = 0;
    int32_t lineCount = 0;
    float lineLength = 0.0f;  // world units
    float costTime = 0.0f;    // seconds

    bool operator==(const GameLevelRecordItem&) const = default;
};

}  // namespace tamblin
