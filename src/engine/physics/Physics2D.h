#pragma once
// Shorthand for the current world's 2D physics (World::Current().physics()): its gravity, ray
// casts and point overlaps; and the layer collision matrix, which is the project's and holds for
// every world, as the layer names do. Queries see every collider that is switched on, triggers
// included, with transforms moved by code already applied. Code with a world at hand asks its
// PhysicsWorld directly.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // Every layer but "Ignore Raycast": what queries look at when given no mask.
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
    static constexpr unsigned kAllLayers = ~0u;

    // The current world's settings (PhysicsSettings).
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool startInColliders);

    // Whether colliders on layers `a` and `b` pass through each other (and report no contact).
    // Contacts already under way between such colliders end before the next step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Every layer collides with every other again.
    static void ResetLayerCollisions();
    // Bumped on every change of the matrix.
    static uint64_t layerMatrixGeneration();

    // The first collider along the ray from `origin` in `direction` (need not be unit length)
    // within `distance`, among the layers in `layerMask`. A collider that contains the origin is
    // hit at once, at distance 0, while queriesStartInColliders is on.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                unsigned layerMask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first (PhysicsWorld::RaycastAll).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                unsigned layerMask = kDefaultRaycastLayers);
    // A collider (the earliest created) whose shape contains `point`; null when none does.
    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);
    // Every collider containing `point`, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);

    // A hash of every body's position, angle and velocities, for checking that runs repeat.
    static uint64_t StateHash();
};

}  // namespace engine
