#include "game/levels/HomeController.h"

#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/shell/Application.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

void HomeController::Start() {
    PlainScreenController::Start();
    Reg::lastPlayLevel = 0;
}

void HomeController::GoBack() { Application::Quit(); }

void HomeController::GoForward() {
    if (UserStrategy::IsInDifficultyMode()) {
        SceneNavigator::GotoDifficulityList(TransitionType::Flash);
    } else {
        SceneNavigator::GotoChapterList(TransitionType::Flash);
    }
}

}  // namespace tamblin
