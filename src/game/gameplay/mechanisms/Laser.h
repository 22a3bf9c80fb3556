#pragma once
// A flickering beam: two beam sprites take turns every `frequence` seconds of game time over one
// box collider the size of the first. Whether it hurts is its tag's business ("Danger").

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace tamblin {

class Laser final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> nextSpriteRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider;  // the object's own when unset
    float frequence = 0.15f;  // seconds between flips
    float currentTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The first sprite shows exactly when it was hidden; the second takes the first's old state.
    void FlipState();
    void Disappear();
};

}  // namespace tamblin
