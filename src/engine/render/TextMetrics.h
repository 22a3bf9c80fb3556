#pragma once
// The size of text in the bundled font, for layout: the same measures the backends draw with,
// available headless and before any display is open. Layouts are kept by text, pixel size, weight
// and width, so text drawn every frame is measured once.
// Internal to the engine: only src/engine includes it (tests may).

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct TextLine {
    std::string text;
    float width = 0.0f;
};

class TextMetrics {
public:
    // Width of the widest line and height of all lines ('\n' breaks lines; no wrapping), in pixels.
    static Vec2 Measure(const std::string& text, float fontSize, bool bold = false);
    // Distance between the baselines of two lines.
    static float LineHeight(float fontSize, bool bold = false);
    // The lines as drawn: broken at '\n' and, when maxWidth > 0, wrapped between words so no
    // line is wider than maxWidth (a single longer word keeps a line of its own). The lines stay
    // valid until the next call.
    static const std::vector<TextLine>& Layout(const std::string& text, float fontSize, bool bold, float maxWidth);
    static float Width(const std::string& line, float fontSize, bool bold = false);
};

}  // namespace engine
