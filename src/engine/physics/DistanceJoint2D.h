#pragma once
// Keeps a point of this object's body at `distance` from a point of `connectedBody` (or, with no
// connected body, from the world point `connectedAnchor`). Needs a Rigidbody2D on its object.
// With autoConfigureDistance the distance is measured when the joint first takes hold.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class FieldBinder;

class DistanceJoint2D final : public Component {
public:
    DistanceJoint2D() = default;
    ~DistanceJoint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this body's local space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected body's local space, or world space without a connected body.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool autoConfigure);
    // Only the greatest distance is kept: the points may come closer, like the ends of a rope.
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // The anchors in world space, where the joint holds them now.
    Vec2 worldAnchor() const;
    Vec2 worldConnectedAnchor() const;
    // Whether the joint is in the simulation (both bodies are).
    bool isActive() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    static void BindFields(FieldBinder<DistanceJoint2D>& binder);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void Changed();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
    bool enableCollision_ = false;

    // Simulation state, owned by the physics world's bookkeeping.
    PhysicsWorld* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool configured_ = false;  // the automatic distance has been measured
    bool dirty_ = true;        // rebuild before the next step
};

}  // namespace engine
