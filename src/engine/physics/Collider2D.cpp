/*
 * Keeps the settings that colliders share and passes changes on to the physics world. Enabling
 * registers the collider there, and disabling or destroying takes it out. Changes of shape,
 * trigger or density only set a flag for a later rebuild, while friction and bounciness go
 * straight to the existing fixtures. The queries settle pending changes first, then read those
 * fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
uint64_t NextColliderId() {
    // Atomic, so colliders made on different threads still get different ids; counting starts at
    // 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Collider2D::Collider2D() : id_(NextColliderId()) {}

Collider2D::~Collider2D() {
    // Covers a collider destroyed while still registered; physics_ is null when it is not.
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { gameObject().world().physics().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::MarkShapeChanged() {
    // Set even while unregistered, so a change made then is still picked up once the collider is
    // in the simulation.
    shapeChanged_ = true;
    if (physics_) physics_->MarkChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again would otherwise cost a rebuild of the fixtures.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    MarkShapeChanged();  // the pieces carry shares of it
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at the collider's own object and climbs, so the nearest body wins; a disabled one is
    // passed over and the search goes on.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            if (rb && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

Bounds2D Collider2D::bounds() const {
    // Settling may rebuild the fixtures, hence the cast, and it has to come before they are read.
    if (physics_) physics_->SettleCollider(const_cast<Collider2D&>(*this));
    Vec2 at = transform().position().xy();
    if (fixtures_.empty() || !host_) return {at, at};
    bool first = true;
    Bounds2D box{at, at};
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB aabb;
            shape->ComputeAABB(&aabb, host_->GetTransform(), child);
            // The first box replaces the starting point instead of growing it; otherwise the
            // object's position would count as part of the shape. A unit box offset by 5 from the
            // origin spans about 4.5 to 5.5, not 0 to 5.5.
            if (first) {
                box = {{aabb.lowerBound.x, aabb.lowerBound.y}, {aabb.upperBound.x, aabb.upperBound.y}};
                first = false;
            } else {
                box.Encapsulate({aabb.lowerBound.x, aabb.lowerBound.y});
                box.Encapsulate({aabb.upperBound.x, aabb.upperBound.y});
            }
        }
    }
    return box;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (physics_) physics_->SettleCollider(const_cast<Collider2D&>(*this));
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

}  // namespace engine
