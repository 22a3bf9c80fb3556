#include "game/shell/LevelName.h"

#include <fmt/format.h>

#include <cstdlib>

namespace tamblin {

namespace {

// At least three digits with the sign in front, as "D3" pads: -5 gives "-005", not "-05".
std::string D3(int value) {
    long long magnitude = std::llabs(static_cast<long long>(value));
    return fmt::format("{0}{1:03}", value < 0 ? "-" : "", magnitude);
}

}  // namespace

std::string FormatLevelName(int levelOrder, int levelId) {
    return fmt::format("L{0}_{1}", D3(levelOrder), D3(levelId));
}

}  // namespace tamblin
