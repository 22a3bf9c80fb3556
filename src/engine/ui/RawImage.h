#pragma once
// A widget that shows a whole texture (a live texture's key or an image resource path), or the
// part of it inside `uvRect` (0..1 texture coordinates from the bottom-left).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(const GraphicContext& context) const override;
};

}  // namespace engine
