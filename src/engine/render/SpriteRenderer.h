#pragma once
// Draws a sprite at its object's transform: an image (a texture key or image resource path) or
// a vector shape, tinted by color(). Shapes: "circle" (an ellipse filling `size`), "box",
// "roundedBox" (corners of `cornerRadius`), "capsule" and "polygon" (the local `points`);
// filled, outlined, or both.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderComponents();

class SpriteRenderer : public Renderer {
public:
    // An image key, or one of the shape names above.
    std::string sprite;
    // World units; zero means the image's own size (pixelsPerUnit pixels a unit), or 1 by 1 for a shape.
    Vec2 size{0.0f, 0.0f};
    float pixelsPerUnit = 100.0f;
    float cornerRadius = 0.1f;
    std::vector<Vec2> points;  // polygon outline in local units
    bool fill = true;
    float outlineWidth = 0.0f;  // world units; 0 draws no outline
    Color outlineColor = Color::FromBytes(0x2B, 0x2B, 0x2B);

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool isShape() const;
    // The size drawn, in local units (before the transform's scale).
    Vec2 drawnSize() const;

    void Draw(const Camera& camera, DrawList& list) const override;

private:
    friend void RegisterRenderComponents();
    // The outline in local units, into `out`.
    void Outline(float pixelRadius, std::vector<Vec2>& out) const;
    void DrawImage(const Camera& camera, DrawList& list) const;

    Color color_ = Color::White();
};

}  // namespace engine
