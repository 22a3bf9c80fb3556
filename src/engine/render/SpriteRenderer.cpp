#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/media/Textures.h"
#include "engine/render/Camera.h"
#include "engine/render/Tessellator.h"

namespace engine {

namespace {
bool IsShapeName(const std::string& s) {
    return s == "circle" || s == "box" || s == "roundedBox" || s == "capsule" || s == "polygon";
}
}  // namespace

bool SpriteRenderer::isShape() const { return IsShapeName(sprite); }

Vec2 SpriteRenderer::drawnSize() const {
    if (size.x != 0.0f || size.y != 0.0f) return size;
    if (isShape()) return {1.0f, 1.0f};
    auto texture = Textures::Get(sprite);
    if (!texture || pixelsPerUnit <= 0.0f) return {};
    return {static_cast<float>(texture->width()) / pixelsPerUnit, static_cast<float>(texture->height()) / pixelsPerUnit};
}

std::vector<Vec2> SpriteRenderer::Outline(float pixelRadius) const {
    Vec2 s = drawnSize();
    int segments = Tessellator::CircleSegments(pixelRadius);
    if (sprite == "circle") return Tessellator::Ellipse(s, segments);
    if (sprite == "box") return Tessellator::Box(s);
    if (sprite == "roundedBox") return Tessellator::RoundedBox(s, cornerRadius, std::max(2, segments / 4));
    if (sprite == "capsule") return Tessellator::RoundedBox(s, std::min(std::fabs(s.x), std::fabs(s.y)) * 0.5f, std::max(2, segments / 4));
    return points;
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) const {
    if (sprite.empty()) return;
    if (!isShape()) {
        DrawImage(camera, list);
        return;
    }
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    float ppu = camera.PixelsPerUnit();
    Vec2 s = drawnSize();
    float pixelRadius = 0.5f * std::max(std::fabs(s.x), std::fabs(s.y)) * std::max(std::fabs(scale.x), std::fabs(scale.y)) * ppu;

    std::vector<Vec2> outline;
    for (const Vec2& p : Outline(pixelRadius)) outline.push_back(camera.WorldToScreenPoint(t.TransformPoint(p)).xy());
    if (outline.size() < 3) return;

    if (fill) {
        DrawCommand c = Triangles(color_);
        if (sprite == "polygon") {
            Tessellator::FillPolygon(outline, c.vertices);
        } else {
            Tessellator::FillConvex(outline, c.vertices);
        }
        list.Add(std::move(c));
    }
    if (outlineWidth > 0.0f) {
        // Over a fill the outline keeps its own colour but fades with the sprite.
        Color ink = fill ? outlineColor.WithAlpha(outlineColor.a * color_.a) : color_;
        DrawCommand c = Triangles(ink);
        Tessellator::Stroke stroke;
        stroke.startWidth = stroke.endWidth = outlineWidth * std::max(std::fabs(scale.x), std::fabs(scale.y)) * ppu;
        stroke.closed = true;
        Tessellator::Polyline(outline, stroke, c.vertices);
        list.Add(std::move(c));
    }
}

void SpriteRenderer::DrawImage(const Camera& camera, DrawList& list) const {
    Vec2 s = drawnSize();
    if (s.x == 0.0f || s.y == 0.0f) return;
    const Transform& t = transform();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color_;
    c.texture = sprite;
    const Vec2 corners[4] = {{-s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, s.y * 0.5f}, {-s.x * 0.5f, s.y * 0.5f}};
    for (int i = 0; i < 4; ++i) c.quad[i] = camera.WorldToScreenPoint(t.TransformPoint(corners[i])).xy();
    list.Add(std::move(c));
}

}  // namespace engine
