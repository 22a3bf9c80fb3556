#pragma once
// What a ray cast found: reads as false when it found nothing.

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a static collider
    Vec2 point;                        // world space
    Vec2 normal;                       // the surface normal at the point
    float distance = 0.0f;             // from the ray's origin
    float fraction = 0.0f;             // distance as a share of the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
