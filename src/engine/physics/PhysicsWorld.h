#pragma once
// The world's 2D physics: bodies, colliders, joints, the step, and contacts delivered after it.
// Components register themselves while they are enabled; the physics world keeps them in
// registration order, so that a run repeats exactly.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class World;
class Rigidbody2D;
class Collider2D;
class DistanceJoint2D;
class ContactTracker;

// How one world's physics behaves; each world has its own, so worlds side by side (tests, tools
// that play many runs) never see each other's changes.
struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};  // applied at every step
    // Whether a ray cast that starts inside a collider reports that collider at distance 0.
    // Switched off, such a cast sees past it to the first surface the ray enters.
    bool queriesStartInColliders = true;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves bodies whose transforms were changed by code, steps, and writes body poses back.
    void Step(float dt);
    // Calls the contact methods of the components of both objects for the contacts of the last step.
    void DeliverContacts();
    // Brings the simulation up to date with the components: transforms moved by code, colliders
    // switched on or reshaped, masses and joints. Queries do it first; it does nothing when no
    // change was marked and no transform was written since it last ran. Every step does it whole.
    void Sync();
    // A change a query must see that no transform write shows: a collider reshaped or re-flagged,
    // a joint retuned. Components mark their own changes.
    void MarkChanged() { changed_ = true; }
    // Just the one body's pose pushed, or the one collider's shape and place settled: what the
    // body's and the collider's own questions need, without looking at anything else.
    void SettleBody(Rigidbody2D& body);
    void SettleCollider(Collider2D& collider);

    PhysicsSettings& settings() { return settings_; }
    const PhysicsSettings& settings() const { return settings_; }

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask);
    // Every collider the ray meets within `distance`, each once at its first meeting, nearest
    // first (equal distances in creation order). Colliders that contain the origin come first, at
    // distance 0, while queriesStartInColliders is on.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask);
    // FNV-1a over the bits of every body's position, angle and velocities, in registration order.
    uint64_t StateHash() const;
    size_t bodyCount() const { return bodies_.size(); }

    // Registration, by the components themselves.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddJoint(DistanceJoint2D& joint);
    void RemoveJoint(DistanceJoint2D& joint);

private:
    void SyncAll();
    void PushTransform(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void ReleaseFixtures(Collider2D& collider);
    void SyncJoint(DistanceJoint2D& joint);
    void DestroyJoint(DistanceJoint2D& joint);
    void BeforeStep(float dt);
    void AfterStep();
    Rigidbody2D* FindHost(const Collider2D& collider) const;

    World& world_;
    PhysicsSettings settings_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<b2World> b2_;
    b2Body* ground_ = nullptr;  // the anchor of joints without a connected body
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<DistanceJoint2D*> joints_;
    uint64_t generation_ = 1;  // bumped when a body comes or goes: colliders look for their host again
    uint64_t filterGeneration_ = 0;
    bool changed_ = true;             // a change was marked since the last whole sync
    uint64_t seenTransformWrites_ = 0;  // the world's transform writes the last whole sync saw
};

}  // namespace engine
