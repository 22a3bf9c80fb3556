#pragma once
// A collider bounded by one closed path of points (either winding, convex or not); a concave
// outline is cut into triangles for the simulation.

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void Describe(Vec2 scale, std::vector<ShapePart>& out) const override;
    static void BindFields(FieldBinder<PolygonCollider2D>& binder);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
