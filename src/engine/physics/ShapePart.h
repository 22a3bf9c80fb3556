#pragma once
// One convex piece of a collider's outline (a circle, a convex polygon of up to eight corners, or a
// two-sided edge), in the collider's scaled local space. Colliders describe themselves as pieces;
// the physics world turns the pieces into simulation shapes.
// Internal to the engine: only src/engine includes it (tests may).

#include <array>

#include "engine/math/Vector.h"

namespace engine {

struct ShapePart {
    static constexpr int kMaxPoints = 8;
    enum class Kind { Circle, Polygon, Edge };

    Kind kind = Kind::Circle;
    std::array<Vec2, kMaxPoints> points{};  // circle: the centre; edge: its two ends
    int count = 0;
    float radius = 0.0f;
    float weight = 1.0f;  // the share of the collider's density it carries, where pieces overlap

    static ShapePart Circle(Vec2 center, float radius);
    static ShapePart Edge(Vec2 a, Vec2 b);
    // A box of the given half extents about `center`.
    static ShapePart Box(Vec2 center, Vec2 halfExtents);
};

}  // namespace engine
