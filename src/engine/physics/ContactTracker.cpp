/*
 * Turns Box2D's callbacks about fixtures into one enter and one exit event per pair of colliders.
 * BeginContact and EndContact keep a count in pairs_ and add an Event to queue_ at the first touch
 * and the last parting. Deliver later empties the queue and runs DeliverSide twice per event, so
 * that the components on both sides hear of it from their own point of view. The SayGoodbye
 * overloads drop pointers to joints and fixtures that Box2D is destroying by itself.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The fixture's user data holds the collider's address as an integer; zero comes back as null,
// which the callers check for.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// The receiver's components, and those of its body's object when the body sits on a parent.
std::vector<Ref<Component>> Receivers(Collider2D& c, Rigidbody2D* body) {
    // A separate list of Refs, so handlers that add or remove components don't disturb the loop in
    // DeliverSide.
    std::vector<Ref<Component>> out;
    auto add = [&out](const GameObject& o) {
        for (const auto& comp : o.components()) out.emplace_back(comp.get());
    };
    add(c.gameObject());
    // Skipped when collider and body share one object, or its components would be called twice.
    if (body && &body->gameObject() != &c.gameObject()) add(body->gameObject());
    return out;
}
}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb || ca == cb) return false;
    // The base class is not called, so Box2D's own category, mask and group filtering has no say
    // here.
    return !Physics2D::GetIgnoreLayerCollision(ca->layer_, cb->layer_);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    // Sorted ids give one key whichever fixture Box2D names first: ids 7 and 3 become (3, 7).
    auto key = std::minmax(ca->id_, cb->id_);
    Pair& pair = pairs_[key];
    // A new entry starts at 0, so only the first touching fixture pair goes on. With two fixtures
    // landing and leaving, the count runs 1, 2, 1, 0: one enter at the first step, one exit at the
    // last.
    if (pair.touching++ > 0) return;
    // Kept for EndContact, so the exit is of the same kind as the enter even if a sensor flag
    // changes in between.
    pair.trigger = fa->IsSensor() || fb->IsSensor();

    Event e;
    e.enter = true;
    e.trigger = pair.trigger;
    e.a = ca;
    e.b = cb;
    e.bodyA = ca->hostRigidbody_;
    e.bodyB = cb->hostRigidbody_;
    if (!e.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        int count = contact->GetManifold()->pointCount;
        b2Vec2 mid(0.0f, 0.0f);
        for (int i = 0; i < count; ++i) {
            e.points.push_back({ToVec(manifold.points[i]), ToVec(manifold.normal), manifold.separations[i]});
            mid += manifold.points[i];
        }
        // Averages the manifold's one or two points: (0, 1) and (2, 1) give (1, 1). The check
        // avoids a division by zero.
        if (count > 0) mid *= 1.0f / static_cast<float>(count);
        // Velocity at the contact point includes the body's spin, so a body turning in place
        // counts as moving there.
        e.velocityA = ToVec(fa->GetBody()->GetLinearVelocityFromWorldPoint(mid));
        e.velocityB = ToVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(mid));
    }
    queue_.push_back(std::move(e));
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    auto it = pairs_.find(std::minmax(ca->id_, cb->id_));
    if (it == pairs_.end()) return;
    if (--it->second.touching > 0) return;
    Event e;
    e.enter = false;
    e.trigger = it->second.trigger;
    e.a = ca;
    e.b = cb;
    e.bodyA = ca->hostRigidbody_;
    e.bodyB = cb->hostRigidbody_;
    // Erased only after the trigger flag was read through the iterator; a later touch starts a new
    // entry from 0.
    pairs_.erase(it);
    queue_.push_back(std::move(e));
}

// Box2D calls this when destroying a body takes the joint with it. Clearing joint_ prevents use of
// the freed joint, and Changed marks it for rebuilding.
void ContactTracker::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<DistanceJoint2D*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr;
        j->Changed();
    }
}

void ContactTracker::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        auto& list = c->fixtures_;
        // The fixture is about to be freed, so its pointer must leave the collider's list now.
        list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
        c->MarkShapeChanged();
    }
}

void ContactTracker::Deliver() {
    std::vector<Event> batch;
    // Swapping first means handlers that cause new contacts append to queue_, not to the vector
    // being looped over.
    batch.swap(queue_);
    for (const Event& e : batch) {
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
}

void ContactTracker::DeliverSide(const Event& e, bool sideA) {
    const Ref<Collider2D>& self = sideA ? e.a : e.b;
    const Ref<Collider2D>& other = sideA ? e.b : e.a;
    // Either collider may have gone since the event was queued; then neither side is told.
    if (!self || !other) return;
    Rigidbody2D* selfBody = (sideA ? e.bodyA : e.bodyB).get();

    Collision2D collision;
    if (!e.trigger) {
        collision.collider = other.get();
        collision.otherCollider = self.get();
        collision.rigidbody = (sideA ? e.bodyB : e.bodyA).get();
        collision.otherRigidbody = selfBody;
        collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other->gameObject();
        collision.contacts = e.points;
        if (sideA) {
            // Stored normals run from a to b, which already suits b. For a they are flipped: (0,
            // 1) becomes (0, -1).
            for (auto& p : collision.contacts) p.normal = -p.normal;  // toward a, the receiver
        }
        // With a moving at (3, 0) and b at (1, 0), a is given (-2, 0) and b is given (2, 0).
        collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    }

    for (const Ref<Component>& ref : Receivers(*self, selfBody)) {
        // A handler may switch off or destroy either side; check again before every call.
        if (!other || !self) return;
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Caught per component, so one failing handler doesn't keep the remaining receivers from
        // their call.
        try {
            if (e.trigger) {
                if (e.enter) {
                    c->OnTriggerEnter2D(*other);
                } else {
                    c->OnTriggerExit2D(*other);
                }
            } else if (e.enter) {
                c->OnCollisionEnter2D(collision);
            } else {
                c->OnCollisionExit2D(collision);
            }
        } catch (const std::exception& ex) {
            Log::Error("A contact handler on '{0}' failed: {1}", c->gameObject().name, ex.what());
        }
    }
}

}  // namespace engine
