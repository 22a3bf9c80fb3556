/*
 * Has the live, enabled renderers of a world add their commands as seen by the main camera; with
 * no main camera, the list is left untouched.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/ComponentCache.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldRenderer::Draw(const World& world, DrawList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    static ComponentCache<Renderer> renderers;
    for (Renderer* r : renderers.Of(world)) {
        if (ComponentCache<Renderer>::Live(*r) && r->isActiveAndEnabled()) r->Draw(*camera, list);
    }
}

}  // namespace engine
