/*
 * Holds a distance joint's settings and leaves building the Box2D joint to the PhysicsWorld.
 * OnEnable hands the component to the world, while OnDisable and the destructor take it back out.
 * In between, the setters only store a value and call Changed, which flags the joint for
 * rebuilding.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

DistanceJoint2D::~DistanceJoint2D() {
    // Null for a joint that was never enabled, which then has nothing to remove.
    if (physics_) physics_->RemoveJoint(*this);
}

void DistanceJoint2D::OnEnable() { gameObject().world().physics().AddJoint(*this); }

void DistanceJoint2D::OnDisable() {
    if (physics_) physics_->RemoveJoint(*this);
}

void DistanceJoint2D::Changed() {
    // Set even without a physics world, so edits made before enabling are not lost.
    dirty_ = true;
    if (physics_) physics_->MarkChanged();
}

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Changed();
}

void DistanceJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Changed();
}

void DistanceJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Changed();
}

void DistanceJoint2D::SetDistance(float distance) {
    // A negative length becomes 0: -2 is stored as 0.
    distance_ = std::max(distance, 0.0f);
    // Counts the distance as measured, even while autoConfigureDistance_ is on;
    // SetAutoConfigureDistance clears this again, whichever value it is given.
    configured_ = true;
    Changed();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
    autoConfigureDistance_ = autoConfigure;
    configured_ = false;
    Changed();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Changed();
}

void DistanceJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

Vec2 DistanceJoint2D::worldAnchor() const { return transform().TransformPoint(anchor_).xy(); }

Vec2 DistanceJoint2D::worldConnectedAnchor() const {
    if (Rigidbody2D* body = connectedBody_.get()) return body->transform().TransformPoint(connectedAnchor_).xy();
    return connectedAnchor_;
}

void DistanceJoint2D::BindFields(FieldBinder<DistanceJoint2D>& b) {
    // Only authored settings are bound; joint_, physics_, configured_ and dirty_ are runtime
    // state.
    b.Field("connectedBody", &DistanceJoint2D::connectedBody_)
        .Field("anchor", &DistanceJoint2D::anchor_)
        .Field("connectedAnchor", &DistanceJoint2D::connectedAnchor_)
        .Field("distance", &DistanceJoint2D::distance_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_)
        .Field("enableCollision", &DistanceJoint2D::enableCollision_);
}

}  // namespace engine
