#pragma once
// A text label: the text laid out inside its rectangle with an alignment, in the bundled font at a
// size in widget units (scaled with the canvas), in a colour.

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1 };

class Text : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans";  // "DejaVuSans" or "DejaVuSans-Bold"
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign alignment = TextAlign::UpperLeft;

    Text() { color = Color::FromBytes(0x32, 0x32, 0x32); }

    bool bold() const;
    void Populate(const GraphicContext& context) const override;
    // The size of the text in widget units, lines broken at '\n' only.
    std::optional<Vec2> preferredSize() const override;
};

}  // namespace engine
