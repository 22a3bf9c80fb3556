/*
 * Plays the goal's animation when the win event arrives. It listens from Awake until OnDestroy,
 * and a failure event leaves it still.
 */
#include "game/gameplay/GoalGate.h"

#include "engine/render/Animator.h"
#include "game/core/Reg.h"

namespace tamblin {

namespace {
// Adding and removing each build a fresh listener from the same owner and handler, so both must
// use these helpers to match.
AppEventListener<AppEvent<>> WinListener(GoalGate* owner) { return {owner, &GoalGate::OnShowCoinWinHandler}; }
AppEventListener<AppEvent<>> FailListener(GoalGate* owner) { return {owner, &GoalGate::OnShowCoinFailHandler}; }
}  // namespace

void GoalGate::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void GoalGate::OnDestroy() {
    // Mirrors Awake, so the dispatcher keeps no pointer to a destroyed gate.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, WinListener(this));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinFail, FailListener(this));
}

void GoalGate::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    if (animator) animator->SetTrigger(kTrigger);
}

void GoalGate::OnShowCoinFailHandler(AppEvent<>& /*evt*/) {}

}  // namespace tamblin
