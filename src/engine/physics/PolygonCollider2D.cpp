/*
 * Turns a closed outline of points into convex polygons for the simulation. Describe shifts and
 * scales the points, puts them in counter-clockwise order, then emits a small convex outline whole
 * or has Triangulate cut it up. The convexity and ear tests rely on that order, since they read a
 * left turn as an outward corner.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
// Positive when the path o, a, b turns left, negative when it turns right, 0 when straight: (0,
// 0), (1, 0), (1, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: positive for counter-clockwise points. The unit square gives 1, and -1 when listed
// the other way round.
float SignedArea(const std::vector<Vec2>& p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area * 0.5f;
}

// Counter-clockwise corners: convex when every turn is to the left (or straight).
bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The border counts as inside, so a corner that merely touches a candidate ear blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon into triangles.
void Triangulate(std::vector<Vec2> p, std::vector<ShapePart>& out) {
    // Each round cuts one corner off, so a simple polygon of n corners yields n - 2 triangles: 4
    // for an L of six corners.
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            size_t ia = (i + p.size() - 1) % p.size();
            size_t ib = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ib];
            if (Cross(a, b, c) <= 0.0f) continue;  // a reflex or straight corner is no ear
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k) {
                if (k != ia && k != i && k != ib && InTriangle(p[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            ShapePart tri;
            tri.kind = ShapePart::Kind::Polygon;
            tri.points[0] = a;
            tri.points[1] = b;
            tri.points[2] = c;
            tri.count = 3;
            out.push_back(tri);
            // Erasing shifts the indices, hence the break and a fresh search from the first
            // corner.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return;  // not a simple polygon: keep what was cut so far
    }
    if (p.size() == 3) {
        ShapePart tri;
        tri.kind = ShapePart::Kind::Polygon;
        for (int k = 0; k < 3; ++k) tri.points[k] = p[k];
        tri.count = 3;
        out.push_back(tri);
    }
}
}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::Describe(Vec2 scale, std::vector<ShapePart>& out) const {
    if (points_.size() < 3) return;
    std::vector<Vec2> p;
    p.reserve(points_.size());
    for (Vec2 v : points_) p.push_back({(v.x + offset().x) * scale.x, (v.y + offset().y) * scale.y});
    // Checked after scaling, because a negative scale on one axis mirrors the outline and reverses
    // its winding.
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    // A part holds at most kMaxPoints corners, so a larger outline is triangulated even when
    // convex.
    if (p.size() <= static_cast<size_t>(ShapePart::kMaxPoints) && IsConvex(p)) {
        ShapePart part;
        part.kind = ShapePart::Kind::Polygon;
        for (size_t i = 0; i < p.size(); ++i) part.points[i] = p[i];
        part.count = static_cast<int>(p.size());
        out.push_back(part);
        return;
    }
    Triangulate(std::move(p), out);
}

void PolygonCollider2D::BindFields(FieldBinder<PolygonCollider2D>& b) {
    BindCommon(b);
    b.Field("points", &PolygonCollider2D::points_);
}

}  // namespace engine
