#pragma once
// Every component of one type in a world, found by a scan only when objects or components have
// come or gone since the last look, in place of a scan every frame (the main camera, the canvases,
// the world's renderers). It holds inactive, disabled and doomed ones too: Live() tells them apart.
// Internal to the engine: only src/engine includes it (tests may).

#include <vector>

#include "engine/core/World.h"

namespace engine {

template <class T>
class ComponentCache {
public:
    const std::vector<T*>& Of(const World& world) {
        if (&world != world_ || world.structureVersion() != version_) {
            world_ = &world;
            version_ = world.structureVersion();
            items_.clear();
            for (Component* c : world.AllComponents()) {
                if (auto* t = dynamic_cast<T*>(c)) items_.push_back(t);
            }
        }
        return items_;
    }

    // Found by FindObjectsOfType: neither it nor its object is being destroyed, and its object is
    // active (or inactive ones are wanted).
    static bool Live(const T& c, bool includeInactive = false) {
        return !c.isDestroying() && !c.gameObject().isDestroying() && (includeInactive || c.gameObject().activeInHierarchy());
    }

private:
    const World* world_ = nullptr;
    uint64_t version_ = 0;
    std::vector<T*> items_;
};

}  // namespace engine
