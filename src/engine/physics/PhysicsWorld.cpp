/*
 * Mirrors the registered bodies, colliders and joints into a Box2D world, advances that world and
 * copies the resulting poses back to the transforms. A body gets its b2Body on registration, while
 * colliders and joints are only marked and wait for a sync. A whole sync goes in a fixed order,
 * transforms, colliders, masses, joints, because each stage reads what the earlier ones settled.
 * Dirty flags and version counters tell it what has changed, and let Sync return early when
 * nothing has. Step puts a whole sync before the Box2D step and the write-back of poses after it;
 * contacts are delivered by a separate call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Assert.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using namespace b2convert;

namespace {
// Both counts feed every b2World::Step; changing either changes the simulated results, and with
// them StateHash.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Takes the float's bits lowest byte first by shifting, so the result does not depend on the
// machine's byte order. Bits are compared, not values: 0.0 and -0.0 hash differently.
void Mix(uint64_t& hash, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFFu;
        hash *= 1099511628211ull;
    }
}
}  // namespace

// Members are initialised in the order the class declares them: settings_ must come before b2_,
// whose gravity is read from it, and contacts_ before b2_, so that the tracker is still there
// while the b2World is destroyed.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      contacts_(std::make_unique<ContactTracker>()),
      b2_(std::make_unique<b2World>(ToB2(settings_.gravity))) {
    b2_->SetContactListener(contacts_.get());
    b2_->SetContactFilter(contacts_.get());
    b2_->SetDestructionListener(contacts_.get());
    // A default definition is a static body at the origin, without rotation, so an anchor local to
    // it is the same as a world position.
    b2BodyDef def;
    ground_ = b2_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (never in normal teardown) must not touch it again.
    for (Rigidbody2D* b : bodies_) {
        // With physics_ null, the component's later destructor or disable call skips RemoveBody.
        b->physics_ = nullptr;
        b->body_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->host_ = c->staticHost_ = nullptr;
        c->hostRigidbody_ = nullptr;
        c->fixtures_.clear();
    }
    for (DistanceJoint2D* j : joints_) {
        j->physics_ = nullptr;
        j->joint_ = nullptr;
    }
    b2_->SetDestructionListener(nullptr);
    b2_->SetContactListener(nullptr);
}

// ---- registration ----

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    // A second registration would make another b2Body and lose the pointer to the first.
    if (!TAMBLIN_ASSERT(!body.physics_, "a body registered twice")) return;
    changed_ = true;
    Transform& t = body.transform();
    b2BodyDef def;
    def.type = ToB2(body.bodyType_);
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    // These fields hold what KeepState saved at the last removal, so a body enabled again
    // continues at its old speed.
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = body.angularVelocity_ * kDegToRad;
    def.gravityScale = body.gravityScale_;
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.fixedRotation = Has(body.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = body.collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = body.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    // StartAsleep counts only at the first registration. Later ones follow awake_: a StartAsleep
    // body that was awake when disabled comes back awake.
    def.awake = body.awake_ && (body.everSimulated_ || body.sleepMode_ != RigidbodySleepMode2D::StartAsleep);
    def.enabled = body.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);

    body.physics_ = this;
    body.body_ = b2_->CreateBody(&def);
    // The definition already carries this pose, so PushTransform must not take it for a move by
    // code.
    body.syncedVersion_ = t.version();
    body.lockedPosition_ = ToVec(def.position);
    // AfterStep compares the simulated pose with these two values and leaves the transform alone
    // while they match.
    body.writtenPosition_ = body.lockedPosition_;
    body.writtenAngle_ = def.angle;
    body.massDirty_ = true;
    body.everSimulated_ = true;
    bodies_.push_back(&body);
    ++generation_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    if (body.physics_ != this || !body.body_) return;
    changed_ = true;
    // Must run while the b2Body still exists, since it reads the velocities, sleep state and
    // automatic mass from it.
    body.KeepState();
    // The body's fixtures go with it (each collider hears of its own), not one by one: Box2D
    // weighs a body again after every fixture taken off, which a long line would pay for squared.
    for (Collider2D* c : colliders_) {
        if (c->hostRigidbody_ == &body) {
            c->hostRigidbody_ = nullptr;
            c->host_ = nullptr;
        }
    }
    // DestroyBody would also destroy the attached joints. Taking them off first clears each
    // component's joint_ and leaves it dirty, so that SyncJoint can build it again once both
    // bodies are back.
    for (DistanceJoint2D* j : joints_) {
        if (j->joint_ && (j->joint_->GetBodyA() == body.body_ || j->joint_->GetBodyB() == body.body_)) DestroyJoint(*j);
    }
    b2_->DestroyBody(body.body_);
    body.body_ = nullptr;
    body.physics_ = nullptr;
    // Erasing this way keeps the remaining bodies in registration order, on which StateHash
    // depends.
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    ++generation_;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (!TAMBLIN_ASSERT(!collider.physics_, "a collider registered twice")) return;
    changed_ = true;
    collider.physics_ = this;
    // generation_ starts at 1 and grows, so 0 marks a collider that has not looked for its host
    // yet.
    collider.seenGeneration_ = 0;
    collider.shapeChanged_ = true;
    collider.layer_ = collider.gameObject().layer;
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.physics_ != this) return;
    changed_ = true;
    ReleaseFixtures(collider);
    // Without these fixtures the body weighs differently; the next whole sync calls ApplyMass for
    // it.
    if (collider.hostRigidbody_) collider.hostRigidbody_->massDirty_ = true;
    if (collider.staticHost_) b2_->DestroyBody(collider.staticHost_);
    collider.staticHost_ = nullptr;
    collider.host_ = nullptr;
    collider.hostRigidbody_ = nullptr;
    collider.physics_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void PhysicsWorld::AddJoint(DistanceJoint2D& joint) {
    if (!TAMBLIN_ASSERT(!joint.physics_, "a joint registered twice")) return;
    changed_ = true;
    joint.physics_ = this;
    // The b2Joint is left to SyncJoint, because the bodies it needs may not be registered yet.
    joint.dirty_ = true;
    joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(DistanceJoint2D& joint) {
    if (joint.physics_ != this) return;
    changed_ = true;
    DestroyJoint(joint);
    joint.physics_ = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

// ---- keeping the simulation up to date ----

void PhysicsWorld::Sync() {
    // Three things can make the simulation stale: a marked change, a transform write since the
    // last whole sync, and a change to the layer matrix.
    if (!changed_ && seenTransformWrites_ == world_.transformWrites() &&
        filterGeneration_ == Physics2D::layerMatrixGeneration()) {
        return;
    }
    SyncAll();
}

void PhysicsWorld::SettleBody(Rigidbody2D& body) {
    // Neither changed_ nor seenTransformWrites_ is touched here, so the next Sync still does its
    // whole work for everything else.
    if (body.physics_ == this && body.body_) PushTransform(body);
}

void PhysicsWorld::SettleCollider(Collider2D& collider) {
    if (collider.physics_ != this) return;
    // The host's pose goes first, because the collider is then settled against it.
    if (Rigidbody2D* host = FindHost(collider)) PushTransform(*host);
    SyncCollider(collider);
    // A rebuilt collider leaves its body to be weighed again by the next whole sync.
    if (collider.hostRigidbody_ && collider.hostRigidbody_->massDirty_) changed_ = true;
}

void PhysicsWorld::SyncAll() {
    for (Rigidbody2D* b : bodies_) PushTransform(*b);
    // Compared before filterGeneration_ is overwritten on the next line; the other way round no
    // change would ever show.
    bool refilter = filterGeneration_ != Physics2D::layerMatrixGeneration();
    filterGeneration_ = Physics2D::layerMatrixGeneration();
    for (Collider2D* c : colliders_) {
        SyncCollider(*c);
        int layer = c->gameObject().layer;
        if (refilter || layer != c->layer_) {
            c->layer_ = layer;
            // Box2D remembers its filter decisions for existing contacts, so a new layer or matrix
            // takes effect on them only after a refilter.
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
    for (Rigidbody2D* b : bodies_) {
        // Weighing waits until every collider is settled, so a body is weighed once here however
        // many of its colliders changed.
        if (b->massDirty_) b->ApplyMass();
        // Cleared only after the collider loop, so that each collider of a moved body could still
        // see the flag.
        b->movedByCode_ = false;
    }
    for (DistanceJoint2D* j : joints_) SyncJoint(*j);
    changed_ = false;
    // Read at the end, so that transform writes made by PushTransform during this sync count as
    // seen.
    seenTransformWrites_ = world_.transformWrites();
}

void PhysicsWorld::PushTransform(Rigidbody2D& body) {
    Transform& t = body.transform();
    uint64_t version = t.version();
    if (version == body.syncedVersion_) return;
    Vec2 p = t.position().xy();
    float angle = t.rotation() * kDegToRad;
    // Box2D takes a pose that is not a number into its broad phase and never recovers: the body
    // stays where it was, and so does its transform.
    if (!TAMBLIN_ASSERT(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle),
                        "a body moved by code to a pose that is not a number")) {
        Vec2 kept = ToVec(body.body_->GetPosition());
        // Only the broken parts are replaced: if code set x to NaN, x and y come back from the
        // body while a finite z stays.
        t.SetPosition({kept.x, kept.y, std::isfinite(t.position().z) ? t.position().z : 0.0f});
        t.SetRotation(body.body_->GetAngle() * kRadToDeg);
        // Read again rather than taken from version, which the two writes above have made out of
        // date.
        body.syncedVersion_ = t.version();
        return;
    }
    body.body_->SetTransform(ToB2(p), angle);
    // SetTransform does not wake a body; one moved while asleep would otherwise hang in its new
    // place.
    body.body_->SetAwake(true);
    body.syncedVersion_ = version;
    // A teleport moves the lock of frozen axes too, or AfterStep would pull the body back to its
    // old place.
    body.lockedPosition_ = p;
    body.writtenPosition_ = p;
    body.writtenAngle_ = angle;
    body.movedByCode_ = true;
}

void PhysicsWorld::DestroyJoint(DistanceJoint2D& j) {
    if (!j.joint_) return;
    b2Joint* joint = j.joint_;
    // The component and the b2Joint let go of each other before the joint is destroyed, so neither
    // can be reached through the other afterwards.
    j.joint_ = nullptr;
    joint->GetUserData().pointer = 0;
    b2_->DestroyJoint(joint);
    j.dirty_ = true;
}

void PhysicsWorld::SyncJoint(DistanceJoint2D& j) {
    if (j.joint_ && !j.dirty_) return;
    DestroyJoint(j);
    auto* own = j.GetComponent<Rigidbody2D>();
    // Giving up here or two lines below leaves joint_ null, so each later whole sync tries again
    // until both bodies are registered.
    if (!own || own->physics_ != this || !own->body_) return;
    Rigidbody2D* other = j.connectedBody_.get();
    if (other && (other->physics_ != this || !other->body_)) return;

    // Box2D knows no scale, so it is worked into the anchors: an anchor at (1, 0) on an object
    // scaled by 2 becomes (2, 0).
    Vec3 ownScale = own->transform().lossyScale();
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.localAnchorA = ToB2({j.anchor_.x * ownScale.x, j.anchor_.y * ownScale.y});
    if (other) {
        Vec3 s = other->transform().lossyScale();
        def.bodyB = other->body_;
        def.localAnchorB = ToB2({j.connectedAnchor_.x * s.x, j.connectedAnchor_.y * s.y});
    } else {
        def.bodyB = ground_;
        def.localAnchorB = ToB2(j.connectedAnchor_);
    }
    // Measured once only. Anchors at (0, 0) and (3, 4) give a distance of 5, and configured_ keeps
    // that 5 when the joint is rebuilt after the bodies have moved.
    if (j.autoConfigureDistance_ && !j.configured_) {
        b2Vec2 a = def.bodyA->GetWorldPoint(def.localAnchorA);
        b2Vec2 b = def.bodyB->GetWorldPoint(def.localAnchorB);
        j.distance_ = b2Distance(a, b);
        j.configured_ = true;
    }
    // Anchors that coincide would give a length of 0; the slop is the shortest length used.
    float length = std::max(j.distance_, b2_linearSlop);
    def.length = length;
    def.maxLength = length;
    // With maxDistanceOnly_ the joint acts as a rope, slack anywhere below length. Otherwise both
    // limits are equal and it is a rigid rod. Zero stiffness keeps a spring out of both.
    def.minLength = j.maxDistanceOnly_ ? b2_linearSlop : length;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = b2_->CreateJoint(&def);
    j.dirty_ = false;
}

// ---- the step ----

void PhysicsWorld::BeforeStep(float dt) {
    for (Rigidbody2D* b : bodies_) {
        b2Body* body = b->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (b->hasMoveTarget_) {
            // The speed that covers the remaining way in one step: from x = 1 to x = 1.5 with dt =
            // 0.02 it is 25 units per second.
            body->SetLinearVelocity(ToB2((b->moveTarget_ - ToVec(body->GetPosition())) / dt));
        }
        if (b->hasRotationTarget_) {
            // Angles are not wrapped: from 350 to 10 degrees the difference is -340, not 20.
            body->SetAngularVelocity((b->rotationTarget_ * kDegToRad - body->GetAngle()) / dt);
        }
        // Comes after the move target, so that a target cannot drive the body along a frozen axis.
        // Pushes during the step itself are undone in AfterStep.
        if (Has(b->constraints_, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 v = body->GetLinearVelocity();
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            body->SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld::AfterStep() {
    for (Rigidbody2D* b : bodies_) {
        b2Body* body = b->body_;
        if (b->hasMoveTarget_ || b->hasRotationTarget_) {
            // A move lasts one step; the body keeps no speed from it.
            if (b->hasMoveTarget_) body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            if (b->hasRotationTarget_) body->SetAngularVelocity(0.0f);
            b->hasMoveTarget_ = b->hasRotationTarget_ = false;
        }
        if (Has(b->constraints_, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 p = body->GetPosition();
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionX)) p.x = b->lockedPosition_.x;
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionY)) p.y = b->lockedPosition_.y;
            if (!(p == body->GetPosition())) body->SetTransform(p, body->GetAngle());
        }
        Vec2 p = ToVec(body->GetPosition());
        float angle = body->GetAngle();
        // A body at rest writes nothing, so its transform keeps its version. The comparison is
        // exact on purpose of that: the stored values are copies of the same Box2D numbers.
        if (p == b->writtenPosition_ && angle == b->writtenAngle_) continue;
        b->writtenPosition_ = p;
        b->writtenAngle_ = angle;
        Transform& t = b->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(angle * kRadToDeg);
        // Taken after both writes, so that the next PushTransform does not mistake the
        // simulation's own pose for a move by code.
        b->syncedVersion_ = t.version();
    }
}

void PhysicsWorld::Step(float dt) {
    // Written this way round to turn away NaN as well; a dt of 0 would make BeforeStep divide by
    // zero.
    if (!(dt > 0.0f)) return;
    // Whole, whatever was marked: layers of objects may have changed unseen, and contacts filter by them.
    SyncAll();
    BeforeStep(dt);
    b2_->SetGravity(ToB2(settings_.gravity));
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    AfterStep();
    // The poses just written back are the simulation's own: nothing to push on their account.
    if (!changed_) seenTransformWrites_ = world_.transformWrites();
}

// Runs outside the Box2D step, during which bodies and fixtures may not be created or destroyed.
void PhysicsWorld::DeliverContacts() { contacts_->Deliver(); }

// Reads the b2Bodies without syncing first, so transform writes still waiting to be pushed do not
// show in the hash.
uint64_t PhysicsWorld::StateHash() const {
    uint64_t hash = 14695981039346656037ull;
    for (const Rigidbody2D* b : bodies_) {
        const b2Body* body = b->body_;
        Mix(hash, body->GetPosition().x);
        Mix(hash, body->GetPosition().y);
        Mix(hash, body->GetAngle());
        Mix(hash, body->GetLinearVelocity().x);
        Mix(hash, body->GetLinearVelocity().y);
        Mix(hash, body->GetAngularVelocity());
    }
    return hash;
}

}  // namespace engine
