#pragma once
// The level result records as JSON, for people to read and edit:
// {"version":1,"recordItems":[{"levelID":12,"stars":3,"lineCount":2,"lineLength":17.5,"costTime":8.25}]}

#include <nlohmann/json.hpp>

#include "game/levels/GameLevelRecordDataFormat.h"

namespace tamblin {

class RecordJson {
public:
    static nlohmann::ordered_json ToJson(const GameLevelRecordDataFormat& records);
    // Throws std::invalid_argument naming the first member that is missing, unknown or out of range.
    static GameLevelRecordDataFormat FromJson(const nlohmann::json& json);
};

}  // namespace tamblin
