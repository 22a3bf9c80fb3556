#include "game/levels/DifficulityController.h"

#include "game/shell/SceneNavigator.h"

namespace tamblin {

void DifficulityController::GoForward() { SceneNavigator::GotoDiddiculityLevelList(DifficulityType::Easy); }

}  // namespace tamblin
