#pragma once
// Finding and calling the pointer handlers of an object: only enabled components of active
// objects take events.
// Internal to the engine: only src/engine includes it (tests may).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        if (!object.activeInHierarchy() || object.isDestroying()) return false;
        for (const auto& c : object.components()) {
            if (c->enabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get())) return true;
        }
        return false;
    }

    // Calls `fn(handler)` on every handler of `object`; false when it has none.
    template <class Handler, class Fn>
    static bool Execute(GameObject* object, Fn&& fn) {
        if (!object || !HasHandler<Handler>(*object)) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : object->components()) {
            if (c->enabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
        }
        for (auto& t : targets) {
            if (t && t->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(t.get()));
        }
        return true;
    }

    // `object` or the nearest object above it with a handler; null when there is none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->parent()) {
            if (HasHandler<Handler>(*o)) return o;
        }
        return nullptr;
    }

    // Executes on GetEventHandler(object) and returns that object (null when none took it).
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, fn);
        return target;
    }
};

}  // namespace engine
