#pragma once
// A rectangular collider of `size` centred on its offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    void Describe(Vec2 scale, std::vector<ShapePart>& out) const override;
    static void BindFields(FieldBinder<BoxCollider2D>& binder);

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
