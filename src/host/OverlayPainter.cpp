/*
 * Turns shapes and texts into draw commands appended to the list. Each command starts in Base,
 * which gives it the painter's layer and order, and the calling method then fills in its geometry
 * or text. Button is composed of a rounded panel followed by its label.
 */
#include "host/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamblin::host {

using engine::Color;
using engine::DrawCommand;
using engine::ScreenRect;
using engine::Vec2;

DrawCommand& OverlayPainter::Base(DrawCommand::Kind kind, Color color) {
    DrawCommand& c = list_.Add(kind);
    c.sortingLayer = sortingLayer_;
    c.order = order_;
    c.color = color;
    return c;
}

void OverlayPainter::Fill(const ScreenRect& r, Color color) {
    // Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
    // from a to d.
    Vec2 a{r.x, r.y}, b{r.x + r.width, r.y}, d{r.x + r.width, r.y + r.height}, e{r.x, r.y + r.height};
    Base(DrawCommand::Kind::Triangles, color).vertices.assign({a, b, d, a, d, e});
}

// A cross of three rectangles and a fan of triangles at each corner.
void OverlayPainter::Rounded(const ScreenRect& r, float radius, Color color) {
    // Corners may not take more than half of either side, or x1 would pass x2 and the strips would
    // turn inside out. A 100x20 panel asked for radius 14 gets 10.
    radius = std::min({radius, r.width / 2, r.height / 2});
    DrawCommand& c = Base(DrawCommand::Kind::Triangles, color);
    auto quad = [&c](Vec2 a, Vec2 b, Vec2 d, Vec2 e) { c.vertices.insert(c.vertices.end(), {a, b, d, a, d, e}); };
    float x0 = r.x, x1 = r.x + radius, x2 = r.x + r.width - radius, x3 = r.x + r.width;
    float y0 = r.y, y1 = r.y + radius, y2 = r.y + r.height - radius, y3 = r.y + r.height;
    // The middle strip has the full height and the side strips fit between the corners. The parts
    // touch without overlapping, so a translucent colour is not laid on twice.
    quad({x1, y0}, {x2, y0}, {x2, y3}, {x1, y3});
    quad({x0, y1}, {x1, y1}, {x1, y2}, {x0, y2});
    quad({x2, y1}, {x3, y1}, {x3, y2}, {x2, y2});
    // Corner centres counter-clockwise from the top right, each sweeping its quarter turn.
    const Vec2 centres[] = {{x2, y2}, {x1, y2}, {x1, y1}, {x2, y1}};
    // Six triangles for each quarter turn, 15 degrees apiece.
    constexpr int Steps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < Steps; ++i) {
            // Angles are counted in quarter turns: corner 1 at step 3 is 1.5 of them, which is 135
            // degrees.
            float a0 = (static_cast<float>(corner) + static_cast<float>(i) / Steps) * std::numbers::pi_v<float> / 2;
            float a1 = (static_cast<float>(corner) + static_cast<float>(i + 1) / Steps) * std::numbers::pi_v<float> / 2;
            Vec2 o = centres[corner];
            c.vertices.insert(c.vertices.end(), {o, o + Vec2{std::cos(a0), std::sin(a0)} * radius,
                                                 o + Vec2{std::cos(a1), std::sin(a1)} * radius});
        }
    }
}

void OverlayPainter::Text(const std::string& text, const ScreenRect& r, float size, Color color, bool bold) {
    DrawCommand& c = Base(DrawCommand::Kind::Text, color);
    c.text = text;
    c.rect = r;
    c.fontSize = size;
    c.bold = bold;
    c.align = engine::TextAlign::MiddleCenter;
}

void OverlayPainter::Image(const std::string& texture, const ScreenRect& r) {
    DrawCommand& c = Base(DrawCommand::Kind::Image, Color::White());
    c.texture = texture;
    // The same corner order as in Fill, from the bottom left.
    c.quad[0] = {r.x, r.y};
    c.quad[1] = {r.x + r.width, r.y};
    c.quad[2] = {r.x + r.width, r.y + r.height};
    c.quad[3] = {r.x, r.y + r.height};
}

void OverlayPainter::Button(const ScreenRect& r, const std::string& label, Color color, float scale) {
    Rounded(r, 14 * scale, color);
    Text(label, r, 28 * scale, Color::White(), true);
}

}  // namespace tamblin::host
