#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

uint64_t g_nextOrder = 0;

// A world's enabled cameras, in the order they were made.
struct EnabledCameras {
    explicit EnabledCameras(World&) {}
    std::vector<Camera*> list;
};

}  // namespace

Camera::Camera() : order_(g_nextOrder++) {}

void Camera::OnEnable() {
    auto& cameras = PerWorld<EnabledCameras>(gameObject().world()).list;
    auto at = std::upper_bound(cameras.begin(), cameras.end(), this,
                               [](const Camera* a, const Camera* b) { return a->order_ < b->order_; });
    cameras.insert(at, this);
}

void Camera::OnDisable() {
    auto& cameras = PerWorld<EnabledCameras>(gameObject().world()).list;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    const auto& cameras = PerWorld<EnabledCameras>(*world).list;
    for (Camera* c : cameras) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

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
