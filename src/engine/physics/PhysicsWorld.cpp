#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float) {}
void PhysicsWorld::DeliverContacts() {}

}  // namespace engine
