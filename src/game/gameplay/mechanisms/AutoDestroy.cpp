/*
 * Destroys its object once the watched renderer has been visible and then no longer is.
 */
#include "game/gameplay/mechanisms/AutoDestroy.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace tamblin {

void AutoDestroy::Awake() {
    renderer_ = gameObject().GetComponentInChildren<engine::Renderer>(true);
    if (!renderer_) engine::Log::Error("AutoDestroy on '{0}' has no renderer to watch", gameObject().name);
}

void AutoDestroy::LateUpdate() {
    if (renderer_ && renderer_->isVisible()) {
        seen_ = true;
    } else if (seen_) {
        // Waiting for seen_ spares an object that starts out of view. If no renderer was found,
        // the object is never destroyed here.
        engine::Destroy(&gameObject());
    }
}

}  // namespace tamblin
