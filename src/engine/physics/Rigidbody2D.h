#pragma once
// A body that moves under 2D physics: its type, gravity scale, mass, velocities, sleep state and
// forces. The colliders on its object and on children without a body of their own move with it.
// Its transform follows the simulation after each step; moving the transform from code teleports
// the body before the next step or query.

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldValue.h"

class b2Body;

namespace engine {

class PhysicsWorld;
template <class T>
class FieldBinder;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };
// Bit flags: which degrees of freedom the simulation may not change.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // A body that is not simulated keeps its state but neither moves, touches nor is found.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    // A change to a non-zero scale wakes the body.
    void SetGravityScale(float scale);

    // With useAutoMass off (the default) the body weighs `mass`, spread over its colliders;
    // with it on, the mass comes from the colliders' areas and densities.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);

    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // The body's pose in the simulation (the transform's once it has been pushed).
    Vec2 position() const;
    float rotation() const;  // degrees
    Vec2 worldCenterOfMass() const;

    // Moves the body to `position` during the next step, sweeping through what lies between:
    // the way to drive a kinematic body.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;

    static void BindFields(FieldBinder<Rigidbody2D>& binder);

private:
    friend class PhysicsWorld;

    void ApplyMass();
    // Keeps the values of the body about to be destroyed, so that a re-enabled body goes on.
    void KeepState();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;  // degrees per second
    bool awake_ = true;
    bool everSimulated_ = false;

    // Simulation state, owned by the physics world's bookkeeping.
    PhysicsWorld* physics_ = nullptr;  // set while registered
    b2Body* body_ = nullptr;
    uint64_t syncedVersion_ = 0;  // transform version after the last write or push
    bool movedByCode_ = false;    // the transform was pushed since the colliders last looked
    bool massDirty_ = true;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0.0f;  // degrees
    Vec2 lockedPosition_;          // for frozen axes
    Vec2 writtenPosition_;         // the simulated pose last written to the transform
    float writtenAngle_ = 0.0f;    // radians
};

namespace field {
template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<const char*, RigidbodyType2D> kNames[] = {
        {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
};
template <>
struct EnumNames<RigidbodySleepMode2D> {
    static constexpr std::pair<const char*, RigidbodySleepMode2D> kNames[] = {
        {"NeverSleep", RigidbodySleepMode2D::NeverSleep},
        {"StartAwake", RigidbodySleepMode2D::StartAwake},
        {"StartAsleep", RigidbodySleepMode2D::StartAsleep}};
};
template <>
struct EnumNames<CollisionDetectionMode2D> {
    static constexpr std::pair<const char*, CollisionDetectionMode2D> kNames[] = {
        {"Discrete", CollisionDetectionMode2D::Discrete}, {"Continuous", CollisionDetectionMode2D::Continuous}};
};
template <>
struct EnumNames<RigidbodyConstraints2D> {
    static constexpr std::pair<const char*, RigidbodyConstraints2D> kNames[] = {
        {"None", RigidbodyConstraints2D::None},
        {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
        {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
        {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
        {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
        {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
};
}  // namespace field

}  // namespace engine
