#pragma once
// Makes the dialogs, the toast and the switch known to scene and prefab files by their type names,
// names the dialogs' sorting layer and hands the screens' back key to the dialog stack first.

namespace tamblin {

class DialogComponents {
public:
    DialogComponents() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace tamblin
