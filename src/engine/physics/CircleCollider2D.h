#pragma once
// A circular collider of `radius` about its offset. Under a non-uniform scale the larger factor
// scales the radius.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void Describe(Vec2 scale, std::vector<ShapePart>& out) const override;
    static void BindFields(FieldBinder<CircleCollider2D>& binder);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
