#pragma once
// The bundled fonts (assets/Fonts: DejaVu Sans, regular and bold) opened through SDL2_ttf at
// whole pixel sizes; text measurement and the backends share them. Needs no display.
// Internal to the engine: only src/engine includes it (tests may).

struct _TTF_Font;

namespace engine {

class Fonts {
public:
    // Larger sizes are drawn at this one: a glyph surface for a mistyped size must stay small.
    static constexpr int kMaxPixelSize = 512;

    // The font at the pixel size nearest `fontSize` (1 to kMaxPixelSize); null, logged once, when
    // the font file is missing or cannot be opened.
    static _TTF_Font* Get(float fontSize, bool bold);
    static int PixelSize(float fontSize);
    // Closes every font; the next Get opens them again.
    static void CloseAll();
    // Counts CloseAll calls, so what was measured with the fonts before is measured again.
    static unsigned long generation();
};

}  // namespace engine
