#include "host/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/files/AppendFile.h"
#include "engine/log/Log.h"

namespace tamblin::host {

void AnalyticsLog::Write(const std::string& method, const BridgeArgs& args) {
    nlohmann::json values = nlohmann::json::array();
    for (const BridgeArg& a : args) std::visit([&values](const auto& v) { values.push_back(v); }, a);
    // Invalid UTF-8 in a game string must not lose the event: it is replaced, not thrown on.
    std::string line = nlohmann::json{{"method", method}, {"args", values}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Info("Analytics {0}", line);

    // An append-only record: a crash can at worst cut the last line short.
    std::error_code ec;
    if (!engine::AppendFile::Append(file_, line + '\n', ec)) engine::Log::Error("Save file '{0}' failed!", file_.string());
}

}  // namespace tamblin::host
