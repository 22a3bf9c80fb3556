#pragma once
// Changes the scene on screen: covers the screen with a transition if one is asked for, loads the
// next scene over frames, disposes the old screen's controller once the new scene has been read
// (just before it replaces the old one) and uncovers it. A load that fails leaves the old screen
// as it was, controller and all; when there was no screen to go back to (the start-up scene), the
// home screen is opened instead. A request made while a load runs is dropped.

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/shell/TransitionType.h"

namespace tamblin {

class SceneBaseController;
class TransitionBase;

class SceneManager final : public MonoSingleton<SceneManager> {
public:
    // The scene opened when a load fails with nothing on screen to go back to.
    static constexpr const char* FallbackScene = "Home";

    // The controller of the scene on screen; set by the controller when it starts, cleared when a
    // load begins and put back when the load fails.
    engine::Ref<SceneBaseController> currentController;
    // The scene being loaded, from the start of a load to its very end.
    std::optional<std::string> currentSceneName;
    engine::Ref<TransitionBase> currentTranstion;

    // Ignored while another load is in progress. A transition whose asset cannot be made is
    // skipped: the scene loads without it.
    void LoadScene(const std::string& sceneName, TransitionType transitionType);
    bool IsSceneLoading() const { return currentSceneName.has_value(); }

    void OnTransitionEnter(TransitionType transitionType);
    void OnTransitionExit(TransitionType transitionType);
    // The engine load of `sceneName`, then one frame for the new controller, then the uncovering.
    engine::Routine LoadSceneAsync(std::string sceneName);

private:
    // The transition made from "Transitions/{0}", or null (logged) when the asset cannot be made.
    TransitionBase* MakeTransition(TransitionType transitionType);
    // Ends a load: uncovers the screen, or, without a transition, marks the load over.
    void EndLoad();
    void DisposeLeavingController();

    // The controller of the screen being left, from the request until it is disposed.
    engine::Ref<SceneBaseController> leavingController_;
};

}  // namespace tamblin
