/*
 * Keeps one program-wide map from layer name to number, seeded with "Default" at 0; defining a
 * name again replaces its number.
 */
#include "engine/render/SortingLayers.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, int>& Table() {
    static std::map<std::string, int> table{{"Default", 0}};
    return table;
}
}  // namespace

void SortingLayers::Define(const std::string& name, int value) { Table()[name] = value; }

std::optional<int> SortingLayers::ValueOf(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
