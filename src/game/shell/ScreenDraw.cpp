/*
 * Turns rectangles and labels into draw commands on the current world's frame draw list; Button is
 * built from the other two. No button is remembered here, so a caller passes Tapped the same
 * rectangle it drew.
 */
#include "game/shell/ScreenDraw.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Screen.h"

namespace tamblin {

using engine::Color;
using engine::DrawCommand;
using engine::ScreenRect;
using engine::Vec2;

ScreenRect ScreenDraw::FullScreen() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void ScreenDraw::Rect(const ScreenRect& rect, Color color, int sortingLayer, int order) {
    // Empty, inverted or fully transparent rectangles return before the current world is needed.
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.sortingLayer = sortingLayer;
    command.order = order;
    command.color = color;
    Vec2 a{rect.x, rect.y}, b{rect.x + rect.width, rect.y}, c{rect.x + rect.width, rect.y + rect.height},
        d{rect.x, rect.y + rect.height};
    // Two triangles share the diagonal from a to c. For x 10, y 20, width 30 and height 40, a is
    // (10, 20) and c is (40, 60).
    command.vertices = {a, b, c, a, c, d};
    engine::FrameDrawList(engine::World::Current()).Add(std::move(command));
}

void ScreenDraw::Text(const std::string& text, const ScreenRect& rect, float fontSize, Color color, int sortingLayer,
                      int order) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.sortingLayer = sortingLayer;
    command.order = order;
    command.color = color;
    command.text = text;
    command.rect = rect;
    command.fontSize = fontSize;
    command.bold = true;
    engine::FrameDrawList(engine::World::Current()).Add(std::move(command));
}

void ScreenDraw::Button(const std::string& label, const ScreenRect& rect) {
    Rect(rect, Color::FromBytes(0x2b, 0x2d, 0x42), ScreenLayer, 10);
    // One order above the panel, so that the label lies over it; a button 100 pixels high gets
    // text of size 40.
    Text(label, rect, rect.height * 0.4f, Color::White(), ScreenLayer, 11);
}

bool ScreenDraw::Tapped(const ScreenRect& rect) {
    const engine::Input& input = engine::World::Current().input();
    for (const engine::Touch& touch : input.touches()) {
        // Only the lifting point counts: a finger that slid in from outside is a tap too.
        if (touch.phase == engine::TouchPhase::Ended && rect.Contains(touch.position)) return true;
    }
    return input.GetMouseButtonUp() && rect.Contains(input.mousePosition());
}

}  // namespace tamblin
