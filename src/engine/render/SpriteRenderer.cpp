/*
 * Turns a sprite into draw commands: an image becomes one textured quad, a shape becomes triangles
 * for its fill, its outline or both. For a shape, Draw builds the outline in local units, moves
 * each point to screen pixels and only then triangulates, so stroke widths and curve detail are
 * worked out in pixels. Fill and stroke read the same outline buffer, which the next shape on the
 * thread overwrites.
 */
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

// The outline being drawn, kept from sprite to sprite (drawing runs on one thread).
std::vector<Vec2>& OutlineScratch() {
    static thread_local std::vector<Vec2> outline;
    return outline;
}
}  // namespace

bool SpriteRenderer::isShape() const { return IsShapeName(sprite); }

Vec2 SpriteRenderer::drawnSize() const {
    // One non-zero axis is enough to count as an explicit size: {2, 0} is returned as it stands,
    // and DrawImage then draws nothing.
    if (size.x != 0.0f || size.y != 0.0f) return size;
    if (isShape()) return {1.0f, 1.0f};
    auto texture = Textures::Get(sprite);
    // The zero size returned here makes DrawImage stop before it adds a command. Otherwise a 200
    // by 100 texture at 100 pixels a unit measures 2 by 1.
    if (!texture || pixelsPerUnit <= 0.0f) return {};
    return {static_cast<float>(texture->width()) / pixelsPerUnit, static_cast<float>(texture->height()) / pixelsPerUnit};
}

void SpriteRenderer::Outline(float pixelRadius, std::vector<Vec2>& out) const {
    Vec2 s = drawnSize();
    int segments = Tessellator::CircleSegments(pixelRadius);
    if (sprite == "circle") {
        Tessellator::Ellipse(s, segments, out);
    } else if (sprite == "box") {
        Tessellator::Box(s, out);
    } else if (sprite == "roundedBox") {
        Tessellator::RoundedBox(s, cornerRadius, std::max(2, segments / 4), out);
    } else if (sprite == "capsule") {
        // Half the shorter side as radius turns the short ends into half circles: a 4 by 1 capsule
        // gets 0.5.
        Tessellator::RoundedBox(s, std::min(std::fabs(s.x), std::fabs(s.y)) * 0.5f, std::max(2, segments / 4), out);
    } else {
        out.assign(points.begin(), points.end());
    }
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
    // Half the longer side at the larger axis scale, so the curve has enough segments where it is
    // widest: 2 by 1 at scale 3 and 50 pixels a unit gives 150.
    float pixelRadius = 0.5f * std::max(std::fabs(s.x), std::fabs(s.y)) * std::max(std::fabs(scale.x), std::fabs(scale.y)) * ppu;

    std::vector<Vec2>& outline = OutlineScratch();
    Outline(pixelRadius, outline);
    for (Vec2& p : outline) p = camera.WorldToScreenPoint(t.TransformPoint(p)).xy();
    if (outline.size() < 3) return;

    if (fill) {
        DrawCommand& c = Triangles(list, color_);
        // A polygon's points may form a concave outline, which a fan would fill wrongly; the other
        // shapes are convex.
        if (sprite == "polygon") {
            Tessellator::FillPolygon(outline, c.vertices);
        } else {
            Tessellator::FillConvex(outline, c.vertices);
        }
    }
    if (outlineWidth > 0.0f) {
        // Over a fill the outline keeps its own colour but fades with the sprite.
        Color ink = fill ? outlineColor.WithAlpha(outlineColor.a * color_.a) : color_;
        DrawCommand& c = Triangles(list, ink);
        Tessellator::Stroke stroke;
        // The larger axis scale sets one width for the whole stroke, so uneven scaling does not
        // thin some sides.
        stroke.startWidth = stroke.endWidth = outlineWidth * std::max(std::fabs(scale.x), std::fabs(scale.y)) * ppu;
        stroke.closed = true;
        Tessellator::Polyline(outline, stroke, c.vertices);
    }
}

void SpriteRenderer::DrawImage(const Camera& camera, DrawList& list) const {
    Vec2 s = drawnSize();
    if (s.x == 0.0f || s.y == 0.0f) return;
    const Transform& t = transform();
    DrawCommand& c = list.Add(DrawCommand::Kind::Image);
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color_;
    c.texture = sprite;
    const Vec2 corners[4] = {{-s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, s.y * 0.5f}, {-s.x * 0.5f, s.y * 0.5f}};
    for (int i = 0; i < 4; ++i) c.quad[i] = camera.WorldToScreenPoint(t.TransformPoint(corners[i])).xy();
}

}  // namespace engine
