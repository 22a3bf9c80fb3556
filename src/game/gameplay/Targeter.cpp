#include "game/gameplay/Targeter.h"

#include "engine/render/Animator.h"
#include "game/core/Reg.h"

namespace tamblin {

void Targeter::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, AppEventListener<AppEvent<>>(this, &Targeter::OnShowCoinWinHandler));
    Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinFail, AppEventListener<AppEvent<>>(this, &Targeter::OnShowCoinFailHandler));
}

void Targeter::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, AppEventListener<AppEvent<>>(this, &Targeter::OnShowCoinWinHandler));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinFail, AppEventListener<AppEvent<>>(this, &Targeter::OnShowCoinFailHandler));
}

void Targeter::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    if (animator) animator->SetTrigger(kTrigger);
}

void Targeter::OnShowCoinFailHandler(AppEvent<>& /*evt*/) {}

}  // namespace tamblin
