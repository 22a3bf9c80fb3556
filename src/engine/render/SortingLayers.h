#pragma once
// Names for sorting layers, the first key by which drawing is ordered (lower layers draw first).
// "Default" is layer 0; the game names its own at start-up.

#include <optional>
#include <string>

namespace engine {

class SortingLayers {
public:
    static void Define(const std::string& name, int value);
    // Nothing when no layer has that name.
    static std::optional<int> ValueOf(const std::string& name);
};

}  // namespace engine
