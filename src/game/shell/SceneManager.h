#pragma once
// Changes the scene on screen: disposes the current screen's controller, covers the screen with a
// transition if one is asked for, loads the next scene over frames and uncovers it. A request made
// while a load runs is dropped.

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
    // The controller of the scene on screen; set by the controller when it starts, cleared when a
    // load begins.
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
};

}  // namespace tamblin
