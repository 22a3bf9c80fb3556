#include "game/shell/TransitionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace tamblin {

void TransitionBase::Awake() {
    // An overlay canvas: it stays above everything while the scenes (and their cameras) change
    // beneath it.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingLayerName = SortingLayerName;
}

void TransitionBase::OnDestroy() {
    KillTween();
    OnEnterDidFinish.clear();
    OnExitDidFinish.clear();
}

void TransitionBase::KillTween() {
    tweener.Kill();
    tweener = engine::Tween();
}

void TransitionBase::DestroySelf() { gameObject().world().Destroy(&gameObject()); }

void TransitionBase::SetActive(bool active) { gameObject().SetActive(active); }

void TransitionBase::Finish(const std::vector<Listener>& listeners) {
    // A listener may destroy this transition, which empties the lists: call a copy.
    std::vector<Listener> calls = listeners;
    TransitionType type = GetTransitionType();
    for (const Listener& listener : calls) listener(type);
}

}  // namespace tamblin
