#pragma once
// String comparison with optional letter-case folding (catalogue words such as difficulty names).

#include <string_view>

namespace tamblin {

class StringUtil {
public:
    static bool StringsEqual(std::string_view strA, std::string_view strB, bool ignoreCase);
    // Negative, zero or positive as strA orders before, with or after strB (byte order; with
    // ignoreCase, ASCII letters are compared as lower case).
    static int Compare(std::string_view strA, std::string_view strB, bool ignoreCase);
};

}  // namespace tamblin
