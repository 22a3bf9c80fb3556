/*
 * Writes a colour back with a new alpha, an image's through its field and a sprite's through
 * getter and setter.
 */
#include "game/core/VantorUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tamblin {

void VantorUtil::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color = image->color.WithAlpha(alpha);
}

void VantorUtil::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetColor(renderer->color().WithAlpha(alpha));
}

}  // namespace tamblin
