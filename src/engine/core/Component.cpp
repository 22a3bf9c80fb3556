/*
 * Links a component to its owner: enabling goes through the GameObject, which makes the lifecycle
 * calls, and routines go to the world's scheduler with this component as host.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so on an inactive object the change takes effect when the object
    // is next activated.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->ActivateComponent(*this);
    } else {
        owner_->DeactivateComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
        Log::Warning("A routine cannot start on '{0}': it is inactive", owner_ ? owner_->name : std::string("?"));
        // The caller gets an empty handle and the routine never starts.
        return {};
    }
    return owner_->world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (owner_) owner_->world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world().routines().StopAll(*this);
}

}  // namespace engine
