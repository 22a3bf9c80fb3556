/*
 * Describes the collider as one circle part, which stays round under any scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::Describe(Vec2 scale, std::vector<ShapePart>& out) const {
    // Absolute values keep a mirrored axis from losing the comparison or turning the radius
    // negative: radius 0.5 under scale (-2, 3) becomes 1.5.
    float factor = std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(ShapePart::Circle({offset().x * scale.x, offset().y * scale.y}, std::fabs(radius_) * factor));
}

void CircleCollider2D::BindFields(FieldBinder<CircleCollider2D>& b) {
    BindCommon(b);
    b.Field("radius", &CircleCollider2D::radius_);
}

}  // namespace engine
