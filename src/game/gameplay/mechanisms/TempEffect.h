#pragma once
// A platform that vanishes once touched: `delayTime` after any solid contact (the ball, a line, a
// level body) its sprite fades out over `animTime` and the object, collider and all, goes away.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace tamblin {

class TempEffect final : public engine::Component {
public:
    float delayTime = 0.5f;
    float animTime = 0.5f;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the object's own

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Fades the sprite out, then deactivates the object. A fade already running goes on as it is,
    // so later contacts do not put off the vanishing.
    void Dismiss();

private:
    engine::Tween fade_;
};

}  // namespace tamblin
