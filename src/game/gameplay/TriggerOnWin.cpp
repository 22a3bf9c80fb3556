/*
 * Turns a win event into one animator trigger, chosen by the derived class through the
 * constructor. Awake and OnDestroy bracket the time in which events arrive.
 */
#include "game/gameplay/TriggerOnWin.h"

#include "engine/render/Animator.h"
#include "game/core/Reg.h"

namespace tamblin {

namespace {
AppEventListener<AppEvent<>> WinListener(TriggerOnWin* owner) { return {owner, &TriggerOnWin::OnShowCoinWinHandler}; }
AppEventListener<AppEvent<>> FailListener(TriggerOnWin* owner) { return {owner, &TriggerOnWin::OnShowCoinFailHandler}; }
}  // namespace

void TriggerOnWin::Awake() {
    // Only fills an unset reference; if the object has no animator either, a win passes without
    // effect.
    if (!animator) animator = GetComponent<engine::Animator>();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void TriggerOnWin::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void TriggerOnWin::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    // The name is kept as a bare pointer, so derived classes must pass a string that outlives the
    // object, such as a literal.
    if (animator) animator->SetTrigger(trigger_);
}

void TriggerOnWin::OnShowCoinFailHandler(AppEvent<>& /*evt*/) {}

}  // namespace tamblin
