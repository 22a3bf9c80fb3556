#pragma once
// Base of the 2D colliders: the shape's offset, the trigger flag, surface material and density.
// A collider belongs to the nearest enabled Rigidbody2D on its object or a parent; without one it
// is static. Switching it off (or its object) takes it out of contacts and queries at once.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds2D.h"
#include "engine/math/Vector.h"
#include "engine/physics/ShapePart.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class FieldBinder;

// Where a collider's space sits in its body's space: built from local transforms only, so that
// it does not change while the body moves.
struct ColliderFrame {
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};
    bool operator==(const ColliderFrame&) const = default;
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Only bodies with useAutoMass take their mass from it.
    float density() const { return density_; }
    void SetDensity(float density);

    // The body this collider moves with; null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape; empty (zero size at the object) while the collider is
    // not in the simulation.
    Bounds2D bounds() const;
    // Whether the world point lies inside the shape (edges contain no point).
    bool OverlapPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    // The collider's pieces in its local space, offset included, scaled by `scale` (the object's
    // world scale).
    virtual void Describe(Vec2 scale, std::vector<ShapePart>& out) const = 0;

protected:
    // Subclasses call this when their shape changes; the simulation catches up before the next
    // step or query.
    void MarkShapeChanged();

    // The scene fields every collider has.
    template <class D>
    static void BindCommon(FieldBinder<D>& binder) {
        binder.Field("offset", static_cast<Vec2 D::*>(&Collider2D::offset_))
            .Field("isTrigger", static_cast<bool D::*>(&Collider2D::isTrigger_))
            .Field("friction", static_cast<float D::*>(&Collider2D::friction_))
            .Field("bounciness", static_cast<float D::*>(&Collider2D::bounciness_))
            .Field("density", static_cast<float D::*>(&Collider2D::density_));
    }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float density_ = 1.0f;

    // Simulation state, owned by the physics world's bookkeeping.
    const uint64_t id_;                 // unique for the process, for stable order and contact keys
    PhysicsWorld* physics_ = nullptr;   // set while registered
    b2Body* host_ = nullptr;            // the body carrying the fixtures
    b2Body* staticHost_ = nullptr;      // owned: the body of a collider without a rigidbody
    Rigidbody2D* hostRigidbody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    ColliderFrame frame_;
    uint64_t seenVersion_ = 0;      // transform version (relative to the host's) last looked at
    uint64_t seenGeneration_ = 0;   // physics world structure generation last looked at
    int layer_ = 0;
    bool shapeChanged_ = true;
};

}  // namespace engine
