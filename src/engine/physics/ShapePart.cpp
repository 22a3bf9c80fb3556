/*
 * Builds each outline by setting its kind, its corners and their count, leaving the fields it does
 * not set at the struct's defaults.
 */
#include "engine/physics/ShapePart.h"

namespace engine {

ShapePart ShapePart::Circle(Vec2 center, float radius) {
    ShapePart part;
    part.kind = Kind::Circle;
    part.points[0] = center;
    part.count = 1;
    part.radius = radius;
    return part;
}

ShapePart ShapePart::Edge(Vec2 a, Vec2 b) {
    ShapePart part;
    part.kind = Kind::Edge;
    part.points[0] = a;
    part.points[1] = b;
    part.count = 2;
    return part;
}

ShapePart ShapePart::Box(Vec2 center, Vec2 halfExtents) {
    ShapePart part;
    part.kind = Kind::Polygon;
    // Corners run counter-clockwise with y up: half extents (2, 1) about (0, 0) give (-2,-1),
    // (2,-1), (2,1), (-2,1).
    part.points[0] = center + Vec2{-halfExtents.x, -halfExtents.y};
    part.points[1] = center + Vec2{halfExtents.x, -halfExtents.y};
    part.points[2] = center + Vec2{halfExtents.x, halfExtents.y};
    part.points[3] = center + Vec2{-halfExtents.x, halfExtents.y};
    part.count = 4;
    return part;
}

}  // namespace engine
