#pragma once
// Turns outlines and thick polylines into triangle lists (three points a triangle). Works in
// screen pixels, so round parts get as many segments as their size on screen needs. Results go
// into lists the caller keeps, so drawing the same shapes every frame allocates nothing.
// Internal to the engine: only src/engine includes it (tests may).

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Tessellator {
public:
    // Segments for a full circle of this radius in pixels: round at any size, bounded in cost.
    static int CircleSegments(float radiusPixels);

    // Closed outlines, counter-clockwise, centred on the origin; `out` is replaced.
    static void Ellipse(Vec2 size, int segments, std::vector<Vec2>& out);
    static void Box(Vec2 size, std::vector<Vec2>& out);
    // Corners rounded with `radius` (clamped to half the shorter side); a capsule is the full radius.
    static void RoundedBox(Vec2 size, float radius, int segmentsPerCorner, std::vector<Vec2>& out);

    // The triangulations below add to `out`.
    // Fan triangulation of a convex outline.
    static void FillConvex(std::span<const Vec2> outline, std::vector<Vec2>& out);
    // Ear clipping of any simple polygon, either winding; false when it is degenerate.
    static bool FillPolygon(std::span<const Vec2> outline, std::vector<Vec2>& out);

    // A line of the given width (interpolated along its length) through `points`, with round or
    // flat joins, and round caps (or none) on an open line. One point makes a dot.
    struct Stroke {
        float startWidth = 1.0f;
        float endWidth = 1.0f;
        bool closed = false;
        bool roundCaps = true;
        bool roundJoins = true;
    };
    static void Polyline(std::span<const Vec2> points, const Stroke& stroke, std::vector<Vec2>& out);
};

}  // namespace engine
