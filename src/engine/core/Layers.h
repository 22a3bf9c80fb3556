#pragma once
// Names for the 32 object layers. The engine names a few; the game names its own at start-up.

#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void Define(int layer, const std::string& name);
    // A mask with the bits of the named layers.
    static unsigned MaskOf(std::initializer_list<const char*> names);
};

}  // namespace engine
