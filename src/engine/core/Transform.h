#pragma once
// Where a game object sits: position, rotation (degrees about z) and scale, relative to its parent.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    // World space, through every parent.
    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(float degrees);
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 right() const;  // the local x axis in world space
    Vec2 up() const;     // the local y axis in world space

    Transform* parent() const;
    GameObject& gameObject() const { return owner_; }

    // Counts every change of this transform or of a parent; physics uses it to notice moves.
    uint64_t version() const;
    // Counts a change made other than through the setters (a new parent).
    void Touch();

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    uint64_t version_ = 0;
};

}  // namespace engine
