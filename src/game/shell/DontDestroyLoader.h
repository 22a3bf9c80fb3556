#pragma once
// Runs once per process from the start-up scene: sets up the platform interface and makes the
// objects that live for the whole process (the scene manager and the other singletons) from its
// templates. A later load of the start-up scene finds it done and removes its own object.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tamblin {

class AndroidBridge;

class DontDestroyLoader final : public engine::Component {
public:
    // Prefab paths of the process-wide objects, made in this order under their own names.
    std::vector<std::string> templates;

    void Awake() override;

    static bool IsLoaded() { return isLoaded_; }
    // The phone side the loader's platform interface talks to; it must outlive the process's use
    // of the platform. Without one, the loader keeps a platform interface that the program has
    // already installed (the desktop run installs its own), or else answers as off the device.
    static void UseBridge(AndroidBridge* bridge) { bridge_ = bridge; }
    // For tests: the next loader runs again.
    static void ResetForTests() { isLoaded_ = false; }

private:
    static inline bool isLoaded_ = false;
    static inline AndroidBridge* bridge_ = nullptr;
};

}  // namespace tamblin
