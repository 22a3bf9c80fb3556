/*
 * Describes a scaled rectangle as a single box part, given by its centre and half extents.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::Describe(Vec2 scale, std::vector<ShapePart>& out) const {
    // A mirrored scale must not give negative extents: size 2x1 under scale (-3, 2) has half
    // extents (3, 1). The offset below keeps the sign, so the centre is mirrored.
    Vec2 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
    out.push_back(ShapePart::Box({offset().x * scale.x, offset().y * scale.y}, half));
}

void BoxCollider2D::BindFields(FieldBinder<BoxCollider2D>& b) {
    BindCommon(b);
    b.Field("size", &BoxCollider2D::size_);
}

}  // namespace engine
