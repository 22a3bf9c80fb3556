/*
 * Reads the mesh's drawn size and world position once, in Start, and places the borders from them;
 * a later change to the mesh is not followed.
 */
#include "game/gameplay/mechanisms/Net.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace tamblin {

namespace {
void Fit(const engine::Ref<engine::SpriteRenderer>& border, float length, engine::Vec3 at) {
    if (!border) return;
    border->gameObject().SetActive(true);
    border->size = {border->drawnSize().x, length};
    border->transform().SetPosition(at);
}
}  // namespace

void Net::Awake() {
    if (!myRenderer) myRenderer = GetComponent<engine::SpriteRenderer>();
}

void Net::Start() {
    if (!myRenderer) return;
    engine::Vec2 size = myRenderer->drawnSize();
    engine::Vec3 p = myRenderer->transform().position();
    float w = size.x;
    float h = size.y;
    // A mesh 4 wide and 2 high at the origin gets a top border of length 4 at y = 1 and a right
    // border of length 2 at x = 2.
    Fit(topRenderer, w, p + engine::Vec3{0.0f, h / 2.0f, 0.0f});
    Fit(bottomRenderer, w, p - engine::Vec3{0.0f, h / 2.0f, 0.0f});
    Fit(leftRenderer, h, p - engine::Vec3{w / 2.0f, 0.0f, 0.0f});
    Fit(rightRenderer, h, p + engine::Vec3{w / 2.0f, 0.0f, 0.0f});
}

}  // namespace tamblin
