/*
 * Runs a scene change as a chain: LoadScene claims currentSceneName, then starts LoadSceneAsync
 * directly or lets a transition's enter callback start it. The routine polls the engine load,
 * disposes the old controller near the end, gives the new one a frame and calls EndLoad.
 * currentSceneName doubles as the busy flag, so each way out must end by clearing it, or later
 * requests would be dropped.
 */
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
    // Set aside so that the new scene's controller can fill currentController, while a failed load
    // can still put the old one back.
    leavingController_ = currentController;
    currentController.reset();
    // Set before MakeTransition, whose warning reads it.
    currentSceneName = sceneName;
    TransitionBase* transition = transitionType == TransitionType::None ? nullptr : MakeTransition(transitionType);
    if (!transition) {
        StartRoutine(LoadSceneAsync(sceneName));
        return;
    }
    currentTranstion = transition;
    // The callbacks test a Ref rather than capture a bare pointer, so one that fires after the
    // manager is gone does nothing.
    engine::Ref<SceneManager> self(this);
    transition->OnEnterDidFinish.push_back([self](TransitionType type) {
        if (self) self->OnTransitionEnter(type);
    });
    transition->OnExitDidFinish.push_back([self](TransitionType type) {
        if (self) self->OnTransitionExit(type);
    });
    // Started only after both callbacks are attached, so an enter that finishes at once is still
    // heard.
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
    // The transition has to outlive the scene it covers in order to uncover the next one.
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

// Takes the name by value because the coroutine must own it across its waits, and the fallback
// overwrites it.
engine::Routine SceneManager::LoadSceneAsync(std::string sceneName) {
    engine::SceneLoader& scenes = gameObject().world().scenes();
    std::shared_ptr<engine::SceneLoad> load = scenes.LoadSceneAsync(sceneName);
    for (;;) {
        while (!load->isDone) {
            // Read: it replaces the old scene on the next frame, so the old screen lets go now.
            if (load->progress >= 0.9f) DisposeLeavingController();
            co_await engine::NextFrame{};
        }
        // Leaves the loop on success, on a failure with a screen to return to, or when the
        // fallback itself failed, so the fallback is tried at most once.
        if (!load->failed || leavingController_ || sceneName == FallbackScene) break;
        // Nothing on screen leads anywhere (a launch that asked for a screen that cannot be made).
        engine::Log::Error("Scene '{0}' could not be loaded; opening '{1}' instead", sceneName, FallbackScene);
        sceneName = FallbackScene;
        currentSceneName = sceneName;
        load = scenes.LoadSceneAsync(sceneName);
    }
    if (load->failed) {
        // The old screen stays as it was; the load is over all the same, so later requests are heard.
        engine::Log::Error("Scene '{0}' could not be loaded", sceneName);
        currentController = leavingController_;
        leavingController_.reset();
    } else if (SceneBaseController* controller = currentController.get()) {
        co_await controller->StartAsyncAction();
    }
    EndLoad();
}

void SceneManager::DisposeLeavingController() {
    SceneBaseController* controller = leavingController_.get();
    // Cleared before Dispose, so later polls at 0.9 or above find null and the controller is
    // disposed once.
    leavingController_.reset();
    if (controller) controller->Dispose();
}

void SceneManager::EndLoad() {
    if (TransitionBase* transition = currentTranstion.get()) {
        // The name stays set until OnTransitionExit, so requests made during the uncovering are
        // still dropped.
        transition->OnExit();
    } else {
        currentSceneName.reset();
    }
}

}  // namespace tamblin
