/*
 * Listens for both coin events from Awake until OnDestroy and answers a win by setting the
 * kTrigger animator trigger.
 */
#include "game/gameplay/Targeter.h"

#include "engine/render/Animator.h"
#include "game/core/Reg.h"

namespace tamblin {

namespace {
AppEventListener<AppEvent<>> WinListener(Targeter* owner) { return {owner, &Targeter::OnShowCoinWinHandler}; }
AppEventListener<AppEvent<>> FailListener(Targeter* owner) { return {owner, &Targeter::OnShowCoinFailHandler}; }
}  // namespace

void Targeter::Awake() {
    // An animator assigned beforehand wins over the one on the object. It is looked up before
    // subscribing, so the first event already finds it.
    if (!animator) animator = GetComponent<engine::Animator>();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void Targeter::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void Targeter::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    if (animator) animator->SetTrigger(kTrigger);
}

// Empty on purpose of the rule that a failure leaves the marker as it is.
void Targeter::OnShowCoinFailHandler(AppEvent<>& /*evt*/) {}

}  // namespace tamblin
