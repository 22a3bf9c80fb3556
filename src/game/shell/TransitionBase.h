#pragma once
// A full-screen cover that closes over the screen before a scene change (OnEnter) and opens again
// after it (OnExit), telling its listeners when each half has finished. It runs on real time, so a
// stopped game clock does not hold it up.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/shell/TransitionType.h"

namespace tamblin {

class TransitionBase : public engine::Component {
public:
    using Listener = std::function<void(TransitionType)>;

    std::vector<Listener> OnEnterDidFinish;
    std::vector<Listener> OnExitDidFinish;

    virtual TransitionType GetTransitionType() const = 0;
    // Kills the running animation and forgets every listener.
    void OnDestroy() override;
    // Closes the cover, then tells OnEnterDidFinish.
    virtual void OnEnter() = 0;
    // Opens the cover, then tells OnExitDidFinish.
    virtual void OnExit() = 0;

    // Stops the running animation where it is, without finishing it.
    void KillTween();
    void DestroySelf();
    void SetActive(bool active);
    bool IsAnimating() const { return tweener.has_value(); }

    void Update() override;
    void LateUpdate() override { Draw(); }

protected:
    // The running animation: progress from 0 to 1 over `duration` seconds of real time, eased out.
    struct Tween {
        double duration = 0.0;
        double elapsed = 0.0;
        std::function<void(float)> apply;  // receives the eased progress
        std::function<void()> onComplete;
    };

    // Replaces any running animation; `apply` runs with 0 at once.
    void Play(double duration, std::function<void(float)> apply, std::function<void()> onComplete);
    void Finish(const std::vector<Listener>& listeners);
    virtual void Draw() const = 0;

    std::optional<Tween> tweener;
};

}  // namespace tamblin
