#include "game/levels/ChallengeHUD.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventListener.h"
#include "game/core/Reg.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

AppEventListener<AppEvent<>> WinListener(ChallengeHUD* hud) { return {hud, &ChallengeHUD::OnShowCoinWinHandler}; }

void Burst(const engine::Ref<engine::ParticleBurst>& burst) {
    if (!burst) return;
    burst->gameObject().SetActive(true);
    burst->Play();
}

}  // namespace

void ChallengeHUD::SetupUIElements(int round) {
    if (!wired_) {
        wired_ = true;
        if (backButton) backListener_ = backButton->onClick.AddListener([this] { OnBackClicked(); });
        if (restartButton) restartListener_ = restartButton->onClick.AddListener([this] { OnRestartClicked(); });
        Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, WinListener(this));
    }
    if (roundText) roundText->text = fmt::format("ROUND {0}", round);
}

void ChallengeHUD::Dispose() {
    if (!wired_) return;
    wired_ = false;
    if (backButton) backButton->onClick.RemoveListener(backListener_);
    if (restartButton) restartButton->onClick.RemoveListener(restartListener_);
    Reg::EventDispatcher.RemoveEventListener(AppEventType::ShowCoinWin, WinListener(this));
}

void ChallengeHUD::OnBackClicked() {
    SoundHelper::Button();
    Reg::EventDispatcher.DispatchEvent(AppEventType::GoBack);
}

void ChallengeHUD::OnRestartClicked() {
    SoundHelper::Button();
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
}

void ChallengeHUD::OnShowCoinWinHandler(AppEvent<>& /*evt*/) {
    Burst(system);
    Burst(system1);
}

}  // namespace tamblin
