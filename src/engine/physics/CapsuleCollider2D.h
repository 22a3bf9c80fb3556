#pragma once
// A capsule filling a `size` box about its offset: a box with a half circle at each end, the ends
// lying along `direction`. A capsule no longer than it is wide is a circle.

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/scene/FieldValue.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    void Describe(Vec2 scale, std::vector<ShapePart>& out) const override;
    static void BindFields(FieldBinder<CapsuleCollider2D>& binder);

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

namespace field {
template <>
struct EnumNames<CapsuleDirection2D> {
    static constexpr std::pair<const char*, CapsuleDirection2D> kNames[] = {
        {"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}};
};
}  // namespace field

}  // namespace engine
