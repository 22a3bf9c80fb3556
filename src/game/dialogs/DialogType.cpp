/*
 * Both lookups scan kDialogTypeNames from the top, so a kind left out of that table has no name
 * and cannot be named. Matching is exact, including case.
 */
#include "game/dialogs/DialogType.h"

namespace tamblin {

std::string_view DialogTypeName(DialogType type) {
    for (const auto& [name, value] : kDialogTypeNames) {
        if (value == type) return name;
    }
    return {};
}

std::optional<DialogType> DialogTypeFromName(std::string_view name) {
    for (const auto& [entry, value] : kDialogTypeNames) {
        if (name == entry) return value;
    }
    return std::nullopt;
}

}  // namespace tamblin
