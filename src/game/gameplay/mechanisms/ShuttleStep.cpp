/*
 * Looks for the body on the mover's own object and logs the mover's kind and object name if there
 * is none; callers must check for null.
 */
#include "game/gameplay/mechanisms/ShuttleStep.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace tamblin::shuttle {

engine::Rigidbody2D* BodyOf(const engine::Component& mover, const char* kind) {
    auto* body = mover.GetComponent<engine::Rigidbody2D>();
    if (!body) engine::Log::Error("{0} on '{1}' has no body to move", kind, mover.gameObject().name);
    return body;
}

}  // namespace tamblin::shuttle
