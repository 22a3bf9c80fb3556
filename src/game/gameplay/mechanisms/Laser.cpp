/*
 * Start gives the collider and the second sprite the first sprite's drawn size, and Update flips
 * the pair each time the period has run out. Which sprite is showing is read from the first one's
 * object, not kept in a flag.
 */
#include "game/gameplay/mechanisms/Laser.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

namespace tamblin {

void Laser::Awake() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
}

void Laser::Start() {
    if (spriteRenderer) {
        engine::Vec2 size = spriteRenderer->drawnSize();
        if (boxCollider) boxCollider->SetSize(size);
        if (nextSpriteRenderer) {
            nextSpriteRenderer->size = size;
            nextSpriteRenderer->transform().SetPosition(spriteRenderer->transform().position());
        }
    }
    // Puts the two sprites in opposite states, however the scene left them.
    FlipState();
}

void Laser::Update() {
    currentTime += engine::Time::deltaTime();
    if (currentTime >= frequence) {
        // Time beyond the period is dropped, so a long frame still gives one flip.
        currentTime = 0.0f;
        FlipState();
    }
}

void Laser::FlipState() {
    if (!spriteRenderer) return;
    engine::GameObject& first = spriteRenderer->gameObject();
    bool wasShown = first.activeSelf();
    first.SetActive(!wasShown);
    if (nextSpriteRenderer) nextSpriteRenderer->gameObject().SetActive(wasShown);
}

void Laser::Disappear() { engine::Destroy(&gameObject()); }

}  // namespace tamblin
