#pragma once
// Makes the play components known to scenes and prefabs by their type names, with their fields,
// and names the game's object layers. Call once at start-up, before loading a scene.

namespace tamblin {

void RegisterGameplayComponents();

}  // namespace tamblin
