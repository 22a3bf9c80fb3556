/*
 * Measures a label in widget units and emits its draw command in screen pixels, unless it is empty
 * or scaled to almost nothing.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Text::bold() const { return fontStyle == FontStyle::Bold || font.find("Bold") != std::string::npos; }

std::optional<Vec2> Text::preferredSize() const {
    if (text.empty()) return Vec2{};
    return TextMetrics::Measure(text, fontSize, bold());
}

void Text::Populate(const GraphicContext& context) const {
    if (text.empty()) return;
    float scale = std::fabs(transform().lossyScale().y);
    if (scale < 1e-4f || fontSize <= 0.0f) return;
    DrawCommand& c = context.Command(DrawCommand::Kind::Text, drawColor());
    c.text = text;
    c.rect = rectTransform().screenRect();
    // The rectangle is already in pixels, so the font has to follow: 36 at a scale of 1.5 becomes
    // 54.
    c.fontSize = fontSize * scale;
    c.align = alignment;
    c.bold = bold();
}

}  // namespace engine
