#pragma once
// Listens to the simulation: filters pairs by the layer matrix, counts touching fixture pairs per
// collider pair, and queues enter and exit events for delivery after the step (never from inside
// a simulation callback). Also hears of joints the simulation destroyed with their bodies.
// Internal to the engine: only src/engine includes it (tests may).

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class ContactTracker final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Delivers what was queued so far; events queued by the handlers wait for the next call.
    void Deliver();

private:
    struct Event {
        bool enter = true;
        bool trigger = false;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        std::vector<ContactPoint2D> points;  // normals point from a toward b
        Vec2 velocityA, velocityB;           // at the contact, before it was resolved
    };
    struct Pair {
        int touching = 0;
        bool trigger = false;
    };

    void DeliverSide(const Event& e, bool sideA);

    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs_;
    std::vector<Event> queue_;
};

}  // namespace engine
