#pragma once
// Tweens of a sprite renderer's colour: all of it, or its alpha alone. Tied to the renderer.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

// The colour's alpha only; red, green and blue are left as they are at each step.
Tween TweenFade(SpriteRenderer& sprite, float to, double duration);
Tween TweenColor(SpriteRenderer& sprite, Color to, double duration);

}  // namespace engine
