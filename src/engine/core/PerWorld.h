#pragma once
// One instance of a service per world (the frame's draw list, the tween runner, the pointer system),
// made on first use and gone with its world.
// Internal to the engine: only src/engine includes it (tests may).

#include <map>
#include <memory>

#include "engine/core/World.h"

namespace engine {

// The instance lives in a map keyed by the world's address and is tied to a frame hook of that world:
// the hook's closure is destroyed with the world, and its destructor drops the map entry, so a new
// world at the same address starts fresh.
template <class T>
T& PerWorld(World& world) {
    static std::map<World*, std::shared_ptr<T>> instances;
    auto it = instances.find(&world);
    if (it != instances.end()) return *it->second;

    auto instance = std::make_shared<T>(world);
    instances[&world] = instance;
    // Made in place: a temporary Forget would drop the entry as soon as it was copied.
    struct Forget {
        explicit Forget(World* w) : world(w) {}
        Forget(const Forget&) = delete;
        Forget& operator=(const Forget&) = delete;
        ~Forget() { instances.erase(world); }
        World* world;
    };
    auto forget = std::make_shared<Forget>(&world);
    world.AddFrameHook(FramePhase::EndOfFrame, [forget] {});
    return *instance;
}

}  // namespace engine
