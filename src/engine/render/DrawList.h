#pragma once
// What one frame draws, as a list of backend-neutral commands in screen pixels (origin at the
// bottom-left corner, y up). World renderers and canvases add to it; the backend sorts it by
// (sorting layer, order, insertion) and draws it.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct ScreenRect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    enum class Kind { Triangles, Image, Text };

    Kind kind = Kind::Triangles;
    int sortingLayer = 0;
    int order = 0;
    Color color = Color::White();
    std::optional<ScreenRect> clip;  // drawn only inside this rectangle

    // Triangles: a triangle list, three vertices a triangle. When `texture` is set too, `uvs` holds
    // each vertex's texture coordinates (0..1, from the bottom-left) and the triangles are textured.
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;

    // Image: a texture (resource path) stretched over the quad corners in the order
    // bottom-left, bottom-right, top-right, top-left, with texture coordinates uvMin..uvMax (0..1).
    std::string texture;
    Vec2 quad[4];
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};

    // Text: laid out inside `rect` with `align`, at `fontSize` pixels, bold or regular.
    std::string text;
    ScreenRect rect;
    float fontSize = 24.0f;
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
};

class DrawList {
public:
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
