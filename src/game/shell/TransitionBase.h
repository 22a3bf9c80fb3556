#pragma once
// A full-screen cover that closes over the screen before a scene change (OnEnter) and opens again
// after it (OnExit), telling its listeners when each half has finished. Its tweens run on real
// time, so a stopped game clock does not hold it up.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/shell/TransitionType.h"

namespace tamblin {

class TransitionBase : public engine::Component {
public:
    // The sorting layer transitions draw in, above every screen.
    static constexpr const char* SortingLayerName = "Transition";

    using Listener = std::function<void(TransitionType)>;

    std::vector<Listener> OnEnterDidFinish;
    std::vector<Listener> OnExitDidFinish;
    // The running tween sequence or tween.
    engine::Tween tweener;

    virtual TransitionType GetTransitionType() const = 0;
    // Kills the running tween and forgets every listener.
    void OnDestroy() override;
    // Puts the transition's canvas in the transition sorting layer.
    void Awake() override;
    // Closes the cover, then tells OnEnterDidFinish.
    virtual void OnEnter() = 0;
    // Opens the cover, then tells OnExitDidFinish.
    virtual void OnExit() = 0;

    // Stops the running tween where it is, without completing it.
    void KillTween();
    void DestroySelf();
    void SetActive(bool active);

protected:
    void Finish(const std::vector<Listener>& listeners);
};

}  // namespace tamblin
