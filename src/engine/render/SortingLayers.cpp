#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Background", "Default", "Foreground", "UI", "Transition"};
    return layers;
}
int DefaultIndex() {
    const auto& l = Layers();
    return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& bottomToTop) {
    std::vector<std::string> layers;
    for (const std::string& name : bottomToTop) {
        if (!name.empty() && std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
    }
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    Layers() = std::move(layers);
}

const std::vector<std::string>& SortingLayers::names() { return Layers(); }

std::optional<int> SortingLayers::NameToValue(const std::string& name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) return std::nullopt;
    return static_cast<int>(it - l.begin()) - DefaultIndex();
}

std::string SortingLayers::ValueToName(int value) {
    int index = value + DefaultIndex();
    if (index < 0 || index >= static_cast<int>(Layers().size())) return std::to_string(value);
    return Layers()[static_cast<size_t>(index)];
}

}  // namespace engine
