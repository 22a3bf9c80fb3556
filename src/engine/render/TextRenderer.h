#pragma once
// Text in the world: a label at its object's position, in the bundled font. `fontSize` is the
// line height in world units (so it zooms with the camera); `width` > 0 wraps the text at that
// many world units, and the alignment places it around the object's position.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    std::string text;
    float fontSize = 0.5f;
    float width = 0.0f;
    TextAlign alignment = TextAlign::MiddleCenter;  // in JSON its number, 0 UpperLeft .. 8 LowerRight
    bool bold = false;
    Color color = Color::FromBytes(0x2B, 0x2B, 0x2B);

    void Draw(const Camera& camera, DrawList& list) const override;
};

}  // namespace engine
