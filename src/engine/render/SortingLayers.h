#pragma once
// Names for sorting layers, the first key by which drawing is ordered (lower layers draw first).
// "Default" is layer 0; the engine also names Background (-1), Foreground (1), UI (2) and
// Transition (3). The game names its own, or moves these, at start-up.

#include <optional>
#include <string>

namespace engine {

class SortingLayers {
public:
    static void Define(const std::string& name, int value);
    // Nothing when no layer has that name.
    static std::optional<int> ValueOf(const std::string& name);
    // A name of the layer with that value (the first in alphabetical order when several share
    // it), or the value as text when none has it.
    static std::string NameOf(int value);
};

}  // namespace engine
