#include "game/shell/SceneManager.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/SceneBaseController.h"
#include "game/shell/TransitionBase.h"

namespace tamblin {

void SceneManager::LoadScene(const std::string& sceneName, TransitionType transitionType) {
    if (currentSceneName) return;
    if (SceneBaseController* controller = currentController.get()) {
        currentController.reset();
        controller->Dispose();
    }
    currentSceneName = sceneName;
    TransitionBase* transition = transitionType == TransitionType::None ? nullptr : MakeTransition(transitionType);
    if (!transition) {
        StartRoutine(LoadSceneAsync(sceneName));
        return;
    }
    currentTranstion = transition;
    engine::Ref<SceneManager> self(this);
    transition->OnEnterDidFinish.push_back([self](TransitionType type) {
        if (self) self->OnTransitionEnter(type);
    });
    transition->OnExitDidFinish.push_back([self](TransitionType type) {
        if (self) self->OnTransitionExit(type);
    });
    transition->OnEnter();
}

TransitionBase* SceneManager::MakeTransition(TransitionType transitionType) {
    const std::string path = std::string("Transitions/") + TransitionName(transitionType);
    engine::GameObject* object = engine::Prefabs::Instantiate(path);
    TransitionBase* transition = object ? object->GetComponent<TransitionBase>() : nullptr;
    if (!transition) {
        engine::Log::Warning("Transition '{0}' cannot be made; loading '{1}' without a transition", path,
                             currentSceneName.value_or(""));
        if (object) gameObject().world().Destroy(object);
        return nullptr;
    }
    object->SetPersistent(true);
    return transition;
}

void SceneManager::OnTransitionEnter(TransitionType) {
    if (currentSceneName) StartRoutine(LoadSceneAsync(*currentSceneName));
}

void SceneManager::OnTransitionExit(TransitionType) {
    currentSceneName.reset();
    if (TransitionBase* transition = currentTranstion.get()) {
        currentTranstion.reset();
        transition->DestroySelf();
    }
}

engine::Routine SceneManager::LoadSceneAsync(std::string sceneName) {
    std::shared_ptr<engine::SceneLoad> load = gameObject().world().scenes().LoadSceneAsync(sceneName);
    while (!load->isDone) co_await engine::NextFrame{};
    if (load->failed) {
        // The old scene stays on screen; the load is over all the same, so later requests are heard.
        engine::Log::Error("Scene '{0}' could not be loaded", sceneName);
    } else if (SceneBaseController* controller = currentController.get()) {
        co_await controller->StartAsyncAction();
    }
    EndLoad();
}

void SceneManager::EndLoad() {
    if (TransitionBase* transition = currentTranstion.get()) {
        transition->OnExit();
    } else {
        currentSceneName.reset();
    }
}

}  // namespace tamblin
