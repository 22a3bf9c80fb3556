#pragma once
// Reading JSON that comes from outside the program: a depth-limited parse and the lenient number
// reading that the catalogue and the remote configuration share.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace tamblin {

class JsonUtil {
public:
    // Deeper documents are refused whole, so no text can drive a reader into deep recursion.
    static constexpr int MaxDepth = 64;

    // The parsed document, or nothing when the text is not JSON or nests arrays and objects
    // deeper than maxDepth.
    static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth = MaxDepth);
    // Depth of the deepest array or object, strings skipped; 0 for a plain value.
    static int NestingDepth(std::string_view text);

    // The member `key` of an object, or nullptr when `value` is no object or lacks the member.
    static const nlohmann::json* Member(const nlohmann::json& value, const char* key);
    // A number, or a text holding one, read as floating and truncated toward zero (saturating at
    // the int range); anything else is 0.
    static int ToInt(const nlohmann::json& value);
    static int MemberInt(const nlohmann::json& value, const char* key);
    // A text member, or empty text.
    static std::string MemberString(const nlohmann::json& value, const char* key);
    // An array member, or an empty array.
    static const nlohmann::json& MemberArray(const nlohmann::json& value, const char* key);
};

}  // namespace tamblin
