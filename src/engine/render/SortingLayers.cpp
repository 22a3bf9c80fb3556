#include "engine/render/SortingLayers.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, int>& Table() {
    static std::map<std::string, int> table{
        {"Background", -1}, {"Default", 0}, {"Foreground", 1}, {"UI", 2}, {"Transition", 3}};
    return table;
}
}  // namespace

void SortingLayers::Define(const std::string& name, int value) { Table()[name] = value; }

std::optional<int> SortingLayers::ValueOf(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

std::string SortingLayers::NameOf(int value) {
    for (const auto& [name, v] : Table()) {
        if (v == value) return name;
    }
    return std::to_string(value);
}

}  // namespace engine
