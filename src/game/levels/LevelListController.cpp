#include "game/levels/LevelListController.h"

#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

void LevelListController::Start() {
    PlainScreenController::Start();
    Reg::lastPlayLevel = 0;
}

std::string LevelListController::ForwardLabel() const {
    return "Level " + std::to_string(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()));
}

void LevelListController::GoForward() { SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), TransitionType::Flash); }

}  // namespace tamblin
