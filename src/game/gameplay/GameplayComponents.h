#pragma once
// Makes the play components known to scenes and prefabs by their type names, with their fields,
// names the game's object layers and lets the scene loader make level scenes. Call once at
// start-up, before loading a scene.

namespace tamblin {

void RegisterGameplayComponents();

}  // namespace tamblin
