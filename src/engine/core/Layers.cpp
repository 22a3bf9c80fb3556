/*
 * Keeps one table of layer names for the whole process, indexed by layer number, and searches it
 * in order to turn names into numbers and bit masks. Define overwrites a slot, so later lookups
 * see the new name.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

void Layers::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = name;
}

unsigned Layers::MaskOf(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    for (const char* n : names) {
        int layer = NameToLayer(n);
        // Unknown names add no bit: "UI" with an undefined name gives just 1 << 5 = 32.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
