#include "game/shell/TransitionBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"

namespace tamblin {

namespace {

// The tween engine's default ease: quadratic, out.
float EaseOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1.0 - (1.0 - t) * (1.0 - t));
}

}  // namespace

void TransitionBase::OnDestroy() {
    KillTween();
    OnEnterDidFinish.clear();
    OnExitDidFinish.clear();
}

void TransitionBase::KillTween() { tweener.reset(); }

void TransitionBase::DestroySelf() { gameObject().world().Destroy(&gameObject()); }

void TransitionBase::SetActive(bool active) { gameObject().SetActive(active); }

void TransitionBase::Play(double duration, std::function<void(float)> apply, std::function<void()> onComplete) {
    tweener = Tween{duration, 0.0, std::move(apply), std::move(onComplete)};
    tweener->apply(0.0f);
}

void TransitionBase::Update() {
    if (!tweener) return;
    tweener->elapsed += gameObject().world().clock().unscaledDeltaTime();
    double t = tweener->duration > 0.0 ? tweener->elapsed / tweener->duration : 1.0;
    tweener->apply(EaseOut(t));
    if (t < 1.0) return;
    std::function<void()> onComplete = std::move(tweener->onComplete);
    tweener.reset();
    if (onComplete) onComplete();
}

void TransitionBase::Finish(const std::vector<Listener>& listeners) {
    // A listener may destroy this transition, which empties the lists: call a copy.
    std::vector<Listener> calls = listeners;
    TransitionType type = GetTransitionType();
    for (const Listener& listener : calls) listener(type);
}

}  // namespace tamblin
