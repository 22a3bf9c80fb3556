#pragma once
// Every operation of the platform interface with what it must send and answer: the phone-side
// class, method and arguments, the answer without the class, and the off-device answer and log.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/shell/AndroidBridge.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin::testing {

// What an operation returned; text results are kept as optional so "nothing" stays visible.
using Answer = std::variant<std::monostate, bool, int, std::optional<std::string>>;

struct PlatformRow {
    std::string op;
    std::function<Answer(IPlatformAPI&)> call;
    std::string className;  // empty: the operation never reaches the phone side
    std::string method;
    BridgeArgs args;
    Answer without;
    Answer offDevice;
    std::vector<std::string> offDeviceLog;
};

// The game queries the rows assume: current level 12, balance 345, level id = order + 24.
inline constexpr int CurrentLevel = 12;
inline constexpr int Coins = 345;
inline int LevelIdOf(int order) { return order + 24; }

// The rows in slot order (Initialize apart); `existingFile` must exist, `dataDir` is the data directory.
std::vector<PlatformRow> PlatformRows(const std::string& existingFile, const std::string& dataDir);

}  // namespace tamblin::testing
