/*
 * Holds a body's settings and state in its own fields and passes changes on to a b2Body while one
 * exists. The physics world creates that b2Body on enable and destroys it on disable; in between
 * body_ is null, setters store values for the next registration, and getters answer from the
 * fields or the transform. While registered, velocities and sleep state live in Box2D, and
 * KeepState copies them back before the b2Body goes. Mass changes go through ApplyMass, which
 * weighs the fixtures and then fits the result to the wanted mass. Angles are in degrees here and
 * in radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using namespace b2convert;

namespace {
constexpr float kMinMass = 1.0e-4f;

// Whether Box2D can weigh the body from its fixtures (b2Body::ResetMassData, whose sums are done
// again here in the same order): a finite mass and centre, and an inertia that stays positive
// once moved to the centre of mass. A collider far too big, or far from its body, breaks that, and
// Box2D would stop the process on it.
bool CanWeigh(const b2Body& body) {
    float mass = 0.0f;
    float inertia = 0.0f;
    b2Vec2 centre = b2Vec2_zero;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0.0f) continue;
        b2MassData part;
        f->GetMassData(&part);
        mass += part.mass;
        centre += part.mass * part.center;
        inertia += part.I;
    }
    if (mass > 0.0f) centre *= 1.0f / mass;
    if (!std::isfinite(mass) || !std::isfinite(inertia) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    // The inertia is summed about the body's origin; taking off mass times the centre's squared
    // distance leaves the share about the centre. Mass 1 at (3, 4) with inertia 25.5 leaves 0.5.
    // Box2D makes this check only for a positive inertia on a body that may turn, so the other
    // cases pass.
    return !(inertia > 0.0f) || body.IsFixedRotation() || inertia - mass * b2Dot(centre, centre) > 0.0f;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { gameObject().world().physics().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
}

void Rigidbody2D::KeepState() {
    if (!body_) return;
    velocity_ = ToVec(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
    awake_ = body_->IsAwake();
    // A mass set by hand is already in mass_; only an automatic one has to be read back.
    if (useAutoMass_) mass_ = body_->GetMass();
}

void Rigidbody2D::ApplyMass() {
    // Cleared even for a body that is not dynamic and has no mass to set: SetBodyType marks it
    // again when the type changes.
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (!CanWeigh(*body_)) {
        // An inertia of 0 gives the body no response to torque, and passes Box2D's check.
        b2MassData plain{useAutoMass_ ? 1.0f : std::max(mass_, kMinMass), b2Vec2_zero, 0.0f};
        Log::Warning("The colliders of '{0}' are too large or too far from its body to weigh: it gets a mass of {1} that does not turn",
                     gameObject().name, plain.mass);
        body_->SetMassData(&plain);
        return;
    }
    body_->ResetMassData();
    if (useAutoMass_) return;
    // Clamped here as well as in SetMass, because BindFields exposes mass_ directly.
    mass_ = std::max(mass_, kMinMass);
    // Keep the colliders' centre of mass and their spread of inertia, but weigh `mass`.
    b2MassData data;
    body_->GetMassData(&data);
    float centreSq = b2Dot(data.center, data.center);
    if (data.mass > 0.0f) {
        // Only the share about the centre scales by the mass ratio; the offset share is worked out
        // anew. Fixtures of mass 2 with centre 1 away and inertia 3 have 1 of their own; for mass_
        // 6 that becomes 1 * 3 + 6 * 1 = 9.
        float scale = mass_ / data.mass;
        float centreInertia = data.I - data.mass * centreSq;
        data.I = centreInertia * scale + mass_ * centreSq;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    // Box2D takes the inertia about the body's origin and stops the process unless it exceeds what
    // the centre's offset alone gives; rounding can eat a thin body's own share far from its origin.
    if (!(data.I - mass_ * centreSq > 0.0f)) data.I = 0.0f;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    // SetType weighs the body again by density alone, so ApplyMass has to follow to bring mass_
    // back.
    body_->SetType(ToB2(type));
    massDirty_ = true;
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetGravityScale(float scale) {
    bool changed = scale != gravityScale_;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // A resting body must feel a new pull at once (gravity turned over), not when next touched.
    if (changed && scale != 0.0f) body_->SetAwake(true);
}

float Rigidbody2D::mass() const { return useAutoMass_ && body_ ? body_->GetMass() : mass_; }

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    if (body_) ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    // Leaving automatic mass takes over the present weight, so the body does not suddenly get
    // heavier or lighter.
    if (useAutoMass_ && !autoMass && body_) mass_ = std::max(body_->GetMass(), kMinMass);
    useAutoMass_ = autoMass;
    if (body_) ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // A negative drag would speed the body up, so it counts as 0.
    drag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    // Frozen axes are held where the body is now; AfterStep puts them back to this position.
    lockedPosition_ = ToVec(body_->GetPosition());
    // Like SetType, this makes Box2D weigh the body by density, hence ApplyMass below.
    body_->SetFixedRotation(freezeRotation());
    massDirty_ = true;
    ApplyMass();
}

bool Rigidbody2D::freezeRotation() const {
    return (static_cast<unsigned>(constraints_) & static_cast<unsigned>(RigidbodyConstraints2D::FreezeRotation)) != 0;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    unsigned bits = static_cast<unsigned>(constraints_);
    unsigned flag = static_cast<unsigned>(RigidbodyConstraints2D::FreezeRotation);
    // Touches only the rotation bit: X and rotation frozen (5) becomes X alone (1). Going through
    // SetConstraints also takes the lock position anew.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    // StartAsleep has no effect on a body already registered; AddBody reads it at the first
    // registration.
    sleepMode_ = mode;
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? ToVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    // Pushes a transform just moved by code first, so the answer is not the pose from before the
    // move.
    if (physics_) physics_->SettleBody(const_cast<Rigidbody2D&>(*this));
    return body_ ? ToVec(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    if (physics_) physics_->SettleBody(const_cast<Rigidbody2D&>(*this));
    return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    // The centre depends on fixtures and mass as well as on the pose, so settling the body alone
    // would not do.
    if (physics_) physics_->Sync();
    return body_ ? ToVec(body_->GetWorldCenter()) : transform().position().xy();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Only stored here: BeforeStep turns the target into a velocity and AfterStep clears it, so
    // the last call before a step wins.
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget_ = true;
    rotationTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    // An impulse changes the speed at once, a force over the coming step: on a mass of 2, an
    // impulse of 4 adds 2, while a force of 4 with dt = 0.02 adds 0.04. Either wakes the body.
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        // Away from the centre of mass this changes the spin as well as the speed.
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::Sleep() {
    awake_ = false;
    if (!physics_) return;
    physics_->SettleBody(*this);  // a move made just before must not wake the body again
    // body_ needs no check of its own: the physics world sets and clears it together with
    // physics_.
    body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    awake_ = true;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ ? !body_->IsAwake() : !awake_; }

void Rigidbody2D::BindFields(FieldBinder<Rigidbody2D>& b) {
    b.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("constraints", &Rigidbody2D::constraints_)
        .Field("collisionDetection", &Rigidbody2D::collisionDetection_)
        .Field("sleepMode", &Rigidbody2D::sleepMode_)
        .Field("velocity", &Rigidbody2D::velocity_)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

}  // namespace engine
