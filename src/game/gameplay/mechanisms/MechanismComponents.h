#pragma once
// Makes the level mechanisms and the small presentation behaviours known to scenes and prefabs by
// their type names, with their fields. Called from RegisterGameplayComponents.

namespace tamblin {

void RegisterMechanismComponents();

}  // namespace tamblin
