/*
 * A collision starts a timer, after which the sprite fades out and its object is switched off, not
 * destroyed.
 */
#include "game/gameplay/mechanisms/TempEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "game/core/Timer.h"

namespace tamblin {

void TempEffect::Awake() { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void TempEffect::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    engine::Ref<TempEffect> self = this;
    Timer::Schedule(delayTime, [self] { if (self) self->Dismiss(); }, this);
}

void TempEffect::Dismiss() {
    // Every collision schedules its own call, so one that lands during a fade must not start
    // another.
    if (fade_.IsActive()) return;
    engine::Ref<engine::GameObject> object = &gameObject();
    auto vanish = [object] { if (object) object->SetActive(false); };
    // With no sprite to fade, the object goes at once.
    if (!_spriteRenderer) {
        vanish();
        return;
    }
    fade_ = engine::TweenFade(*_spriteRenderer, 0.0f, animTime).SetEase(engine::Ease::InQuad).OnComplete(vanish);
}

}  // namespace tamblin
