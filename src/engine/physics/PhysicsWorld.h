#pragma once
// The world's 2D physics: bodies, colliders, joints, the step, and contacts delivered after it.

#include <memory>

namespace engine {

class World;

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

private:
    World& world_;
};

}  // namespace engine
