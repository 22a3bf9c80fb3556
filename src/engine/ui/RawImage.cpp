/*
 * Draws a texture as one quad showing the part inside uvRect. SetTexture stores the key for
 * drawing and shares ownership of the object; an empty key draws nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/media/Texture2D.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> value) {
    held_ = std::move(value);
    texture = held_ ? held_->key() : std::string();
}

void RawImage::Populate(const GraphicContext& context) const {
    if (texture.empty()) return;
    DrawCommand& c = context.Command(DrawCommand::Kind::Image, drawColor());
    c.texture = texture;
    ScreenQuad(c.quad);
    c.uvMin = uvRect.min();
    c.uvMax = uvRect.max();
}

}  // namespace engine
