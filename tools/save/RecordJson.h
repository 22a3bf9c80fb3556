#pragma once
// The level result records as JSON, for people to read and edit:
// {"version":1,"recordItems":[{"levelID":12,"stars":3,"lineCount":2,"lineLength":17.5,"costTime":8.25}]}
// Every value the file can hold reads back from its JSON unchanged, bit for bit.

#include <nlohmann/json.hpp>

#include "game/levels/GameLevelRecordDataFormat.h"

namespace tamblin {

class RecordJson {
public:
    static nlohmann::ordered_json ToJson(const GameLevelRecordDataFormat& records);
    // Throws std::invalid_argument naming the first member that is missing, unknown or out of range.
    static GameLevelRecordDataFormat FromJson(const nlohmann::json& json);
    // A float with the fewest digits that read back to it; infinities and NaN, which JSON lacks,
    // as the texts "Infinity", "-Infinity", "NaN" (or "NaN 0x7fa00001" for a NaN of other bits).
    static nlohmann::ordered_json FloatJson(float value);
};

}  // namespace tamblin
