#include "game/gameplay/GoalGate.h"

#include "engine/render/Animator.h"
#include "game/core/Reg.h"

namespace tamblin {

void GoalGate::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, AppEventListener<AppEvent<>>(this, &GoalGate::OnShowCoinWinHandler));
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinFail, AppEventListener<AppEvent<>>(this, &GoalGate::OnShowCoinFailHandler));
}

void GoalGate::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, AppEventListener<AppEvent<>>(this, &GoalGate::OnShowCoinWinHandler));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinFail, AppEventListener<AppEvent<>>(this, &GoalGate::OnShowCoinFailHandler));
}

void GoalGate::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    if (animator) animator->SetTrigger(kTrigger);
}

void GoalGate::OnShowCoinFailHandler(AppEvent<>& /*evt*/) {}

}  // namespace tamblin
