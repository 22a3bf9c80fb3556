#pragma once
// Named sorting layers, drawn from the bottom of the list to its top. "Default" is layer value 0;
// layers listed before it are below (negative values), those after it above. The engine's list
// is Background, Default, Foreground, UI, Transition; the game may set its own at start-up.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // The layers from bottom to top; must hold "Default" (it is added at the bottom otherwise).
    static void Define(const std::vector<std::string>& bottomToTop);
    static const std::vector<std::string>& names();
    // The value draw commands sort by; nothing for an unknown name.
    static std::optional<int> NameToValue(const std::string& name);
    // The name of a value, or its number as text when no layer has it.
    static std::string ValueToName(int value);
};

}  // namespace engine
