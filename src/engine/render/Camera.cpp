/*
 * Picks the camera a world is seen through and converts between screen pixels and world units.
 * Both conversions place the camera's position at the middle of the screen and share the scale
 * from PixelsPerUnit, so they undo each other in x and y; z passes through unchanged.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentCache.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    static ComponentCache<Camera> cameras;
    Camera* first = nullptr;
    for (Camera* c : cameras.Of(*world)) {
        if (!ComponentCache<Camera>::Live(*c) || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// On a screen 600 pixels high with orthographicSize 5, 600 / 10 gives 60 pixels per unit; the
// width plays no part.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * orthographicSize); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    float x = eye.x + (screen.x - Screen::width() * 0.5f) / ppu;
    float y = eye.y + (screen.y - Screen::height() * 0.5f) / ppu;
    return {x, y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::width() * 0.5f, (world.y - eye.y) * ppu + Screen::height() * 0.5f, world.z};
}

}  // namespace engine
