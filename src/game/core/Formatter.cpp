/*
 * Formats an ink amount, ignoring the number when the infinite flag is set.
 */
#include "game/core/Formatter.h"

#include <fmt/format.h>

namespace tamblin {

std::string Formatter::FormatInkVolume(int inkVolume, bool isInfinite) {
    if (isInfinite) return "Unlimited";
    return fmt::format("{0}", inkVolume);
}

}  // namespace tamblin
