/*
 * Publishes the controller to the scene manager on start and passes a back press through a chain
 * of early exits: a running load, then the dialogs, then the screen's own GoBack. The dialog
 * handler is one static shared by all controllers.
 */
#include "game/shell/SceneBaseController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

void SceneBaseController::Initialize() {
    if (SceneManager* manager = SceneManager::Instance()) manager->currentController = this;
}

void SceneBaseController::Start() { Initialize(); }

void SceneBaseController::Update() {
    if (gameObject().world().input().backPressed()) OnEscape();
}

void SceneBaseController::OnEscape() {
    SceneManager* manager = SceneManager::Instance();
    if (!manager || manager->IsSceneLoading()) return;
    // Tested before the call because calling an empty std::function throws.
    if (dialogBackKey_ && dialogBackKey_()) return;
    // Reported before GoBack, so the name is that of the screen being left.
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior(gameObject().world().scenes().activeSceneName(), "backkey");
    GoBack();
}

void SceneBaseController::GoBack() { SceneNavigator::GoBack(TransitionType::Flash); }

engine::Routine SceneBaseController::StartAsyncAction() { co_await engine::NextFrame{}; }

void SceneBaseController::SetDialogBackKeyHandler(std::function<bool()> handler) { dialogBackKey_ = std::move(handler); }

}  // namespace tamblin
