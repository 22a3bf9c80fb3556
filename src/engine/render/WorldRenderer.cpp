#include "engine/render/WorldRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldRenderer::Draw(const World& world, DrawList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
        if (r->isActiveAndEnabled()) r->Draw(*camera, list);
    }
}

}  // namespace engine
