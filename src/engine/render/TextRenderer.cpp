#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMetrics.h"

namespace engine {

void TextRenderer::Draw(const Camera& camera, DrawList& list) const {
    if (text.empty() || color.a <= 0.0f) return;
    const Transform& t = transform();
    float scale = std::fabs(t.lossyScale().y);
    float ppu = camera.PixelsPerUnit();
    float pixels = fontSize * scale * ppu;
    if (pixels < 1.0f) return;
    Vec2 at = camera.WorldToScreenPoint(t.position()).xy();

    DrawCommand& c = list.Add(DrawCommand::Kind::Text);
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color;
    c.text = text;
    c.fontSize = pixels;
    c.bold = bold;
    c.align = alignment;
    // The box the text is aligned in: `width` wide (or as wide as the text), as tall as its lines,
    // with the alignment's own point at the object's position.
    float boxWidth = width > 0.0f ? width * scale * ppu : TextMetrics::Measure(text, pixels, bold).x;
    float boxHeight = TextMetrics::LineHeight(pixels, bold) *
                      static_cast<float>(TextMetrics::Layout(text, pixels, bold, width > 0.0f ? boxWidth : 0.0f).size());
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    c.rect.width = boxWidth;
    c.rect.height = boxHeight;
    c.rect.x = at.x - boxWidth * 0.5f * static_cast<float>(column);
    c.rect.y = at.y - boxHeight * 0.5f * static_cast<float>(2 - row);
}

}  // namespace engine
