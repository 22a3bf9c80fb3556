#pragma once
// What a collision handler learns about a contact. The names follow the engine's usual shape:
// `collider` is the other object's collider and `otherCollider` the receiver's own.

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;              // world space
    Vec2 normal;             // points from the other collider toward the receiver
    float separation = 0.0f;  // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;          // the other collider
    Collider2D* otherCollider = nullptr;     // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;        // the other collider's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;   // the receiver's body
    GameObject* gameObject = nullptr;        // the other object: its body's object, else its collider's
    std::vector<ContactPoint2D> contacts;    // empty for a collision that ended
    Vec2 relativeVelocity;                   // the other's velocity minus the receiver's, at the contact
};

}  // namespace engine
