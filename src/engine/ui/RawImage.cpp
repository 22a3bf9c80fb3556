#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Populate(const GraphicContext& context) const {
    if (texture.empty()) return;
    DrawCommand c = context.Command(DrawCommand::Kind::Image, drawColor());
    c.texture = texture;
    ScreenQuad(c.quad);
    c.uvMin = uvRect.min();
    c.uvMax = uvRect.max();
    context.list.Add(std::move(c));
}

}  // namespace engine
