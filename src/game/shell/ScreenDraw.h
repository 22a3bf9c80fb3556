#pragma once
// Stand-in drawing for the plain screens: filled rectangles and text in screen pixels, added to the
// frame's draw list, and taps on rectangles.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace tamblin {

class ScreenDraw {
public:
    ScreenDraw() = delete;

    static constexpr int ScreenLayer = 0;

    static engine::ScreenRect FullScreen();
    static void Rect(const engine::ScreenRect& rect, engine::Color color, int sortingLayer, int order = 0);
    static void Text(const std::string& text, const engine::ScreenRect& rect, float fontSize, engine::Color color,
                     int sortingLayer, int order = 0);
    // A rounded-looking button: a panel with its label.
    static void Button(const std::string& label, const engine::ScreenRect& rect);
    // A finger lifted, or the mouse released, inside `rect` this frame.
    static bool Tapped(const engine::ScreenRect& rect);
};

}  // namespace tamblin
