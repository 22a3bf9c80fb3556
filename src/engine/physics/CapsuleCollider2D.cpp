/*
 * Builds a capsule from a box and two circles, or from one circle when it has no straight part.
 * The setters store the value and mark the shape changed, and Describe works the pieces out afresh
 * from size, direction and scale.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeChanged();
}

void CapsuleCollider2D::Describe(Vec2 scale, std::vector<ShapePart>& out) const {
    Vec2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
    Vec2 centre{offset().x * scale.x, offset().y * scale.y};
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float across = vertical ? size.x : size.y;
    float along = vertical ? size.y : size.x;
    // For size 0.5x1, vertical and unscaled, the radius is 0.25 and the straight part 0.5: a box
    // with half extents (0.25, 0.25) and circles 0.25 above and below the centre, 1 high in all.
    float radius = across * 0.5f;
    float straight = along - across;
    // Catches a box of zero or negative length. The width sets the radius, so a vertical 2x1
    // capsule becomes a circle 2 high.
    if (straight <= 0.0f) {
        out.push_back(ShapePart::Circle(centre, radius));
        return;
    }
    Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    Vec2 halfBox = vertical ? Vec2{radius, straight * 0.5f} : Vec2{straight * 0.5f, radius};
    out.push_back(ShapePart::Box(centre, halfBox));
    // The end circles overlap the box by half: each weighs half, so the capsule weighs its area.
    for (float side : {1.0f, -1.0f}) {
        ShapePart cap = ShapePart::Circle(centre + axis * (side * straight * 0.5f), radius);
        cap.weight = 0.5f;
        out.push_back(cap);
    }
}

void CapsuleCollider2D::BindFields(FieldBinder<CapsuleCollider2D>& b) {
    BindCommon(b);
    b.Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
}

}  // namespace engine
