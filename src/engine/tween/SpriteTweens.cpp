/*
 * Builds colour tweens from a getter and setter that hold a plain pointer to the renderer, which
 * is also passed as the tween's target. The fade setter rereads the colour, so another change to
 * red, green or blue survives.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenTo.h"

namespace engine {

Tween TweenFade(SpriteRenderer& sprite, float to, double duration) {
    SpriteRenderer* s = &sprite;
    return TweenTo(s, [s] { return s->color().a; }, [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, to,
                   duration);
}

Tween TweenColor(SpriteRenderer& sprite, Color to, double duration) {
    SpriteRenderer* s = &sprite;
    return TweenTo(s, [s] { return s->color(); }, [s](Color c) { s->SetColor(c); }, to, duration);
}

}  // namespace engine
