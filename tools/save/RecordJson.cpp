#include "RecordJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace tamblin {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A float printed with the fewest digits that read back to it, so 0.1f shows as 0.1.
ordered_json FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    return std::stod(fmt::format("{}", value));
}

void OnlyMembers(const json& object, const std::set<std::string>& names, const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + " is not an object");
    for (const auto& [key, value] : object.items()) {
        if (!names.contains(key)) throw std::invalid_argument(fmt::format("{0} has an unknown member \"{1}\"", where, key));
    }
    for (const auto& name : names) {
        if (!object.contains(name)) throw std::invalid_argument(fmt::format("{0} lacks \"{1}\"", where, name));
    }
}

int32_t IntMember(const json& object, const char* name, const std::string& where) {
    const json& v = object.at(name);
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                : v.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        throw std::invalid_argument(fmt::format("{0}.{1} must be a 32-bit integer", where, name));
    }
    return v.get<int32_t>();
}

float FloatMember(const json& object, const char* name, const std::string& where) {
    const json& v = object.at(name);
    if (!v.is_number() || std::abs(v.get<double>()) > std::numeric_limits<float>::max()) {
        throw std::invalid_argument(fmt::format("{0}.{1} must be a number within float range", where, name));
    }
    return static_cast<float>(v.get<double>());
}

}  // namespace

ordered_json RecordJson::ToJson(const GameLevelRecordDataFormat& records) {
    ordered_json out;
    out["version"] = records.version;
    if (!records.recordItems) {
        out["recordItems"] = nullptr;
        return out;
    }
    out["recordItems"] = ordered_json::array();
    for (const auto& item : *records.recordItems) {
        ordered_json i;
        i["levelID"] = item.levelID;
        i["stars"] = item.stars;
        i["lineCount"] = item.lineCount;
        i["lineLength"] = FloatJson(item.lineLength);
        i["costTime"] = FloatJson(item.costTime);
        out["recordItems"].push_back(std::move(i));
    }
    return out;
}

GameLevelRecordDataFormat RecordJson::FromJson(const json& in) {
    OnlyMembers(in, {"version", "recordItems"}, "the record list");
    GameLevelRecordDataFormat records;
    records.version = IntMember(in, "version", "the record list");
    const json& items = in.at("recordItems");
    if (items.is_null()) return records;
    if (!items.is_array()) throw std::invalid_argument("recordItems must be an array or null");
    records.recordItems.emplace();
    std::set<int32_t> levels;
    for (size_t n = 0; n < items.size(); ++n) {
        std::string where = fmt::format("recordItems[{0}]", n);
        const json& item = items[n];
        OnlyMembers(item, {"levelID", "stars", "lineCount", "lineLength", "costTime"}, where);
        records.recordItems->push_back({IntMember(item, "levelID", where), IntMember(item, "stars", where),
                                        IntMember(item, "lineCount", where), FloatMember(item, "lineLength", where),
                                        FloatMember(item, "costTime", where)});
        if (!levels.insert(records.recordItems->back().levelID).second) {
            throw std::invalid_argument(fmt::format("{0} repeats levelID {1}", where, records.recordItems->back().levelID));
        }
    }
    return records;
}

}  // namespace tamblin
