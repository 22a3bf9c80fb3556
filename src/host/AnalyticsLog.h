#pragma once
// Where the desktop host's analytics go: one JSON object a line ({"method":..., "args":[...]})
// appended to analytics.jsonl, and the same line in the log.

#include <filesystem>
#include <string>

#include "game/shell/AndroidBridge.h"

namespace tamblin::host {

class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

    void Write(const std::string& method, const BridgeArgs& args);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace tamblin::host
