#pragma once
// Makes every component of the engine known to scenes and prefabs (JSON): the physics components,
// the drawing and sound components and the widgets. Call once at start-up, before the first scene
// or prefab is made, as the game registers its own; calling again changes nothing.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
