#pragma once
// Parsing JSON that comes from outside the program (scenes, prefabs, input scripts, configuration):
// no exception, and no document nested so deeply that reading, copying or building from it could
// run out of stack.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

class JsonText {
public:
    // Far deeper than any asset: the deepest scene nests 16 arrays and objects.
    static constexpr int kMaxDepth = 64;

    // The parsed document, or nothing when the text is not JSON or nests arrays and objects
    // deeper than maxDepth.
    static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth = kMaxDepth);
    // Depth of the deepest array or object, strings skipped; 0 for a plain value.
    static int NestingDepth(std::string_view text);
};

}  // namespace engine
