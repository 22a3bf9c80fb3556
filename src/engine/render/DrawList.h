#pragma once
// What one frame draws, as a list of backend-neutral commands in screen pixels (origin at the
// bottom-left corner, y up). World renderers and canvases add to it; the backend sorts it by
// (sorting layer, order, insertion) and draws it.

#include <cstddef>
#include <optional>
#include <span>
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

// "UpperLeft" .. "LowerRight" as above; nothing for another name.
inline std::optional<TextAlign> TextAlignFromName(const std::string& name) {
    static const char* const kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                         "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i) {
        if (name == kNames[i]) return static_cast<TextAlign>(i);
    }
    return std::nullopt;
}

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

    // Back to a fresh command of `kind`, keeping the memory of its lists and texts.
    void Reset(Kind kind);
};

// The commands of a list live on from frame to frame: a list cleared and filled the same way again
// reuses their memory instead of allocating anew.
class DrawList {
public:
    // A fresh command at the end of the list, to be filled in place; valid until the next Add.
    DrawCommand& Add(DrawCommand::Kind kind = DrawCommand::Kind::Triangles);
    void Add(DrawCommand command) { Add(command.kind) = std::move(command); }
    std::span<const DrawCommand> commands() const { return {commands_.data(), count_}; }
    void Clear() { count_ = 0; }

private:
    std::vector<DrawCommand> commands_;  // the first count_ are the list; the rest wait to be reused
    size_t count_ = 0;
};

inline void DrawCommand::Reset(Kind k) {
    kind = k;
    sortingLayer = 0;
    order = 0;
    color = Color::White();
    clip.reset();
    vertices.clear();
    uvs.clear();
    texture.clear();
    for (Vec2& corner : quad) corner = {};
    uvMin = {0.0f, 0.0f};
    uvMax = {1.0f, 1.0f};
    text.clear();
    rect = {};
    fontSize = 24.0f;
    align = TextAlign::MiddleCenter;
    bold = false;
}

inline DrawCommand& DrawList::Add(DrawCommand::Kind kind) {
    if (count_ == commands_.size()) commands_.emplace_back();
    DrawCommand& c = commands_[count_++];
    c.Reset(kind);
    return c;
}

}  // namespace engine
