/*
 * Reads members and numbers leniently from parsed JSON, so a missing or mistyped value becomes 0,
 * empty text or an empty array instead of an exception. The member readers go through Member for
 * the lookup, and ToInt brings integers, floats and numeric texts to one saturating int. Parsing
 * and depth measuring are left to the engine's JsonText.
 */
#include "game/core/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/serialization/JsonText.h"

namespace tamblin {

namespace {

int Truncate(double value) {
    // Also catches the "inf" and "nan" texts that from_chars accepts.
    if (!std::isfinite(value)) return 0;
    // Converting an out-of-range double to int is undefined, so clamp first.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int TextToInt(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: " 3.7 " gives 3, but "12abc" and empty text give 0. A text
    // beyond the range of double, such as "1e999", also gives 0, while "1e10" saturates in
    // Truncate.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return Truncate(value);
}

}  // namespace

int JsonUtil::NestingDepth(std::string_view text) { return engine::JsonText::NestingDepth(text); }

std::optional<nlohmann::json> JsonUtil::Parse(std::string_view text, int maxDepth) {
    return engine::JsonText::Parse(text, maxDepth);
}

const nlohmann::json* JsonUtil::Member(const nlohmann::json& value, const char* key) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(key);
    // Points into value, so it is usable only while value lives and is not modified.
    return it == value.end() ? nullptr : &*it;
}

int JsonUtil::ToInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // is_number_integer also holds for unsigned values. They are read as uint64_t because one
        // above the int64_t range would otherwise turn negative and saturate at the wrong end.
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                  : static_cast<int>(u);
        }
        auto i = value.get<std::int64_t>();
        if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(i);
    }
    if (value.is_number_float()) return Truncate(value.get<double>());
    if (value.is_string()) return TextToInt(value.get_ref<const std::string&>());
    return 0;
}

int JsonUtil::MemberInt(const nlohmann::json& value, const char* key) {
    const nlohmann::json* member = Member(value, key);
    return member ? ToInt(*member) : 0;
}

std::string JsonUtil::MemberString(const nlohmann::json& value, const char* key) {
    const nlohmann::json* member = Member(value, key);
    // A number is not converted to text; it gives empty text.
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

const nlohmann::json& JsonUtil::MemberArray(const nlohmann::json& value, const char* key) {
    // Static, because the method returns a reference that must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* member = Member(value, key);
    return member && member->is_array() ? *member : empty;
}

}  // namespace tamblin
