#pragma once
// Turns outlines and thick polylines into triangle lists (three points a triangle). Works in
// screen pixels, so round parts get as many segments as their size on screen needs.

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Tessellator {
public:
    // Segments for a full circle of this radius in pixels: round at any size, bounded in cost.
    static int CircleSegments(float radiusPixels);

    // Closed outlines, counter-clockwise, centred on the origin.
    static std::vector<Vec2> Ellipse(Vec2 size, int segments);
    static std::vector<Vec2> Box(Vec2 size);
    // Corners rounded with `radius` (clamped to half the shorter side); a capsule is the full radius.
    static std::vector<Vec2> RoundedBox(Vec2 size, float radius, int segmentsPerCorner);

    // Fan triangulation of a convex outline.
    static void FillConvex(const std::vector<Vec2>& outline, std::vector<Vec2>& out);
    // Ear clipping of any simple polygon, either winding; false when it is degenerate.
    static bool FillPolygon(const std::vector<Vec2>& outline, std::vector<Vec2>& out);

    // A line of the given width (interpolated along its length) through `points`, with round or
    // flat joins, and round caps (or none) on an open line. One point makes a dot.
    struct Stroke {
        float startWidth = 1.0f;
        float endWidth = 1.0f;
        bool closed = false;
        bool roundCaps = true;
        bool roundJoins = true;
    };
    static void Polyline(const std::vector<Vec2>& points, const Stroke& stroke, std::vector<Vec2>& out);
};

}  // namespace engine
