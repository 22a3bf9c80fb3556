/*
 * Stores a pose relative to the parent and works out world values on request by recursing up the
 * parents, so no world pose is cached. The world setters convert into the parent's space and go
 * through the local setters, which call Touch to raise this transform's count and the world's.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad);
    float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void Transform::Touch() {
    ++version_;
    owner_.world().NoteTransformWrite();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Adding up the counts along the chain lets a parent's move show in each descendant's version
// without visiting the descendants.
uint64_t Transform::version() const {
    uint64_t v = version_;
    for (Transform* p = parent(); p; p = p->parent()) v += p->version_;
    return v;
}

// Scales, then rotates, then moves. With scale 2, rotation 90 and origin (5, 0), local (1, 0)
// becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scale = lossyScale();
    Vec2 r = Rotate({local.x * scale.x, local.y * scale.y}, rotation());
    Vec3 origin = position();
    return {origin.x + r.x, origin.y + r.y, origin.z + local.z * scale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 origin = position();
    Vec3 scale = lossyScale();
    Vec2 r = Rotate({world.x - origin.x, world.y - origin.y}, -rotation());
    // Keeps the division finite when an axis is scaled to zero; the result is then huge, not
    // infinite.
    auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1e-9f; };
    return {r.x / safe(scale.x), r.y / safe(scale.y), (world.z - origin.z) / safe(scale.z)};
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

// Angles are summed without wrapping: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::SetPosition(Vec3 p) {
    Transform* pt = parent();
    SetLocalPosition(pt ? pt->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(float degrees) {
    Transform* pt = parent();
    SetLocalRotation(pt ? degrees - pt->rotation() : degrees);
}

Vec2 Transform::right() const { return Rotate({1.0f, 0.0f}, rotation()); }
Vec2 Transform::up() const { return Rotate({0.0f, 1.0f}, rotation()); }

}  // namespace engine
