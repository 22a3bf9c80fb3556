/*
 * Registers the physics component types with the ComponentRegistry, each under a name and with the
 * function that binds its fields.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    // The string is the name by which scenes and prefabs refer to the type, so changing it breaks
    // existing data. A new physics component needs its own line here before it can be authored.
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", &Rigidbody2D::BindFields);
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", &BoxCollider2D::BindFields);
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", &CircleCollider2D::BindFields);
    ComponentRegistry::Register<CapsuleCollider2D>("CapsuleCollider2D", &CapsuleCollider2D::BindFields);
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D", &PolygonCollider2D::BindFields);
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D", &EdgeCollider2D::BindFields);
    ComponentRegistry::Register<DistanceJoint2D>("DistanceJoint2D", &DistanceJoint2D::BindFields);
}

}  // namespace engine
