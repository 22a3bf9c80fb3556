/*
 * Compares strings byte by byte; equality is a three-way comparison that gives 0, so both share
 * one folding rule.
 */
#include "game/core/StringUtil.h"

#include <algorithm>

namespace tamblin {

namespace {
// Unsigned bytes keep values above 127 after ASCII even where char is signed.
unsigned char Fold(char c, bool ignoreCase) {
    auto u = static_cast<unsigned char>(c);
    return ignoreCase && u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}
}  // namespace

bool StringUtil::StringsEqual(std::string_view strA, std::string_view strB, bool ignoreCase) {
    return Compare(strA, strB, ignoreCase) == 0;
}

int StringUtil::Compare(std::string_view strA, std::string_view strB, bool ignoreCase) {
    const size_t common = std::min(strA.size(), strB.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char a = Fold(strA[i], ignoreCase);
        const unsigned char b = Fold(strB[i], ignoreCase);
        if (a != b) return a < b ? -1 : 1;
    }
    // The common part is equal here, so the shorter string orders first: "ab" against "abc" gives
    // -1.
    if (strA.size() == strB.size()) return 0;
    return strA.size() < strB.size() ? -1 : 1;
}

}  // namespace tamblin
