#pragma once
// An open chain of two-sided line segments through `points`; it has no inside.

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void Describe(Vec2 scale, std::vector<ShapePart>& out) const override;
    static void BindFields(FieldBinder<EdgeCollider2D>& binder);

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
