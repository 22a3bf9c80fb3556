/*
 * Turns the level records into JSON and back, refusing any input that does not fit the record
 * exactly. On the way in, each object is first checked for its exact set of members, and then each
 * member is read with a check of its type and range; the first failure throws with the path of the
 * faulty spot. Floats take a road of their own in both directions, since JSON has no infinities or
 * NaN: FloatJson writes those as texts, and FloatFromText must accept each text it writes.
 */
#include "RecordJson.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace tamblin {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Only these bits are written as plain "NaN"; a NaN with other bits carries them in its text.
constexpr uint32_t kQuietNaN = 0x7FC00000;

std::optional<float> FloatFromText(const std::string& text) {
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::bit_cast<float>(kQuietNaN);
    uint32_t bits = 0;
    constexpr std::string_view prefix = "NaN 0x";
    // Exactly eight digits must follow the prefix, so a shortened "NaN 0x7fa" is refused rather
    // than padded.
    if (text.size() != prefix.size() + 8 || !text.starts_with(prefix)) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), bits, 16);
    // Parsing stops at the first character that is no hex digit, so the end is checked too:
    // "7fa0000g" reads seven digits without an error.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    float value = std::bit_cast<float>(bits);
    // Bits that are an ordinary number are refused: "NaN 0x3f800000" would otherwise slip in as
    // 1.0.
    return std::isnan(value) ? std::optional<float>(value) : std::nullopt;
}

// Once this returns, `object` holds exactly `names`, so the at() calls that follow it cannot miss.
// Unknown members are told before missing ones.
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
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64_t would
    // be -1 and pass for a small number. 3.0 is refused as well, being no JSON integer.
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                : v.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        throw std::invalid_argument(fmt::format("{0}.{1} must be a 32-bit integer", where, name));
    }
    return v.get<int32_t>();
}

// A number is taken as the float nearest to it: the shortest digits of FLT_MAX lie above it.
float FloatMember(const json& object, const char* name, const std::string& where) {
    const json& v = object.at(name);
    std::optional<float> value;
    if (v.is_number()) {
        float nearest = static_cast<float>(v.get<double>());
        // A number too large for a float leaves `value` empty and meets the same error as a bad
        // text, so an infinity can only come in by its name.
        if (std::isfinite(nearest)) value = nearest;
    } else if (v.is_string()) {
        value = FloatFromText(v.get<std::string>());
    }
    if (!value) {
        throw std::invalid_argument(fmt::format(
            "{0}.{1} must be a number within float range, \"Infinity\", \"-Infinity\" or \"NaN\"", where, name));
    }
    return *value;
}

}  // namespace

// Printed shortest, so 0.1f shows as 0.1.
ordered_json RecordJson::FloatJson(float value) {
    // The shortest digits of the float are read back as a double, which JSON then prints just as
    // short. Widening 0.1f directly would show 0.10000000149011612.
    if (std::isfinite(value)) return std::stod(fmt::format("{}", value));
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    uint32_t bits = std::bit_cast<uint32_t>(value);
    return bits == kQuietNaN ? std::string("NaN") : fmt::format("NaN 0x{0:08x}", bits);
}

ordered_json RecordJson::ToJson(const GameLevelRecordDataFormat& records) {
    ordered_json out;
    out["version"] = records.version;
    // A missing list becomes null and an empty one becomes [], and FromJson keeps the two apart.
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
    // From here the list exists, even if the array has no items.
    records.recordItems.emplace();
    std::set<int32_t> levels;
    for (size_t n = 0; n < items.size(); ++n) {
        std::string where = fmt::format("recordItems[{0}]", n);
        const json& item = items[n];
        OnlyMembers(item, {"levelID", "stars", "lineCount", "lineLength", "costTime"}, where);
        int32_t stars = IntMember(item, "stars", where);
        if (stars < 0 || stars > 3) throw std::invalid_argument(fmt::format("{0}.stars must be 0 to 3, not {1}", where, stars));
        records.recordItems->push_back({IntMember(item, "levelID", where), stars, IntMember(item, "lineCount", where),
                                        FloatMember(item, "lineLength", where), FloatMember(item, "costTime", where)});
        // insert() reports false for a level already seen, so each level has at most one record.
        // The item is in the list by then, but the throw discards the whole list.
        if (!levels.insert(records.recordItems->back().levelID).second) {
            throw std::invalid_argument(fmt::format("{0} repeats levelID {1}", where, records.recordItems->back().levelID));
        }
    }
    return records;
}

}  // namespace tamblin
