#pragma once
// A widget that shows a whole texture (a live texture's key or an image resource path), or the
// part of it inside `uvRect` (0..1 texture coordinates from the bottom-left).

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Shows a texture made at run time (a screenshot) and keeps it alive while shown; null clears.
    void SetTexture(std::shared_ptr<Texture2D> value);
    const std::shared_ptr<Texture2D>& textureObject() const { return held_; }

    void Populate(const GraphicContext& context) const override;

private:
    std::shared_ptr<Texture2D> held_;
};

}  // namespace engine
