#pragma once
// Puts the physics components in the component registry under their type names, so that scenes
// and prefabs can author them. RegisterEngineComponents calls it.
// Internal to the engine: only src/engine includes it (tests may).

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
