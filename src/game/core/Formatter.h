#pragma once
// Text for ink and coin amounts as the counters show them.

#include <string>

namespace tamblin {

class Formatter {
public:
    // "Unlimited" when isInfinite, otherwise the plain decimal number without separators.
    static std::string FormatInkVolume(int inkVolume, bool isInfinite);
};

}  // namespace tamblin
