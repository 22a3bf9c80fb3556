#pragma once
// Makes the game's components known to scene and prefab files by their type names, and names the
// game's sorting layers.

namespace tamblin {

class ShellComponents {
public:
    ShellComponents() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace tamblin
