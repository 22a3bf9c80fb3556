#pragma once
// Makes the economy's components (the ad bridge, the coin counters and the coin button) known to
// scene and prefab files by their type names.

namespace tamblin {

class EconomyComponents {
public:
    EconomyComponents() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace tamblin
