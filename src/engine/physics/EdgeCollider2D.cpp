/*
 * Stores the chain's points and turns them into edge parts for the shared collider code.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::Describe(Vec2 scale, std::vector<ShapePart>& out) const {
    // The offset is scaled too: x 0.5 with offset 1 and scale 2 lands at 3.
    auto place = [&](Vec2 p) { return Vec2{(p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y}; };
    // Fewer than two points yield no segment.
    for (size_t i = 1; i < points_.size(); ++i) out.push_back(ShapePart::Edge(place(points_[i - 1]), place(points_[i])));
}

void EdgeCollider2D::BindFields(FieldBinder<EdgeCollider2D>& b) {
    BindCommon(b);
    b.Field("points", &EdgeCollider2D::points_);
}

}  // namespace engine
