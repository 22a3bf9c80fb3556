/*
 * Measures bracket nesting in a flat scan before parsing, so text nested past the limit never
 * reaches the parser or code that recurses over its result.
 */
#include "engine/serialization/JsonText.h"

namespace engine {

int JsonText::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count: {"a": [1, "]"]} has depth 2. A backslash covers
        // exactly one following character.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, int maxDepth) {
    if (NestingDepth(text) > maxDepth) return std::nullopt;
    // The last argument turns parse exceptions off; errors come back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return std::nullopt;
    return root;
}

}  // namespace engine
