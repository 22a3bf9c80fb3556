#pragma once
// Puts the physics components in the component registry under their type names, so that scenes
// and prefabs can author them. The registry does it on first use.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
