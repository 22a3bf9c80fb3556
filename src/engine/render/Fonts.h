#pragma once
// The bundled fonts (assets/Fonts: DejaVu Sans, regular and bold) opened through SDL2_ttf at
// whole pixel sizes; text measurement and the backends share them. Needs no display.

struct _TTF_Font;

namespace engine {

class Fonts {
public:
    // The font at the pixel size nearest `fontSize` (at least 1); null, logged once, when the font
    // file is missing or cannot be opened.
    static _TTF_Font* Get(float fontSize, bool bold);
    static int PixelSize(float fontSize);
    // Closes every font; the next Get opens them again.
    static void CloseAll();
};

}  // namespace engine
