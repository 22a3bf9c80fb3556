/*
 * Turns button clicks into GoBack and Restart events and answers the coin-win event with two
 * particle bursts. It decides nothing about the round itself: the controller listens for those
 * events and acts on them. SetupUIElements attaches the listeners and Dispose detaches them, with
 * wired_ keeping the two in step.
 */
#include "game/levels/ChallengeHUD.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventListener.h"
#include "game/core/Reg.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

// Adding and removing each build their own listener, so both go through this helper to name the
// same object and method.
AppEventListener<AppEvent<>> WinListener(ChallengeHUD* hud) { return {hud, &ChallengeHUD::OnShowCoinWinHandler}; }

// Particles live in the world, not on the canvas: a burst goes off from under the round's bar,
// at `across` of the screen's width, and leaves the canvas for the scene.
void Burst(const engine::Ref<engine::ParticleBurst>& burst, float across) {
    if (!burst) return;
    engine::GameObject& object = burst->gameObject();
    if (const engine::Camera* camera = engine::Camera::main()) {
        // On a screen of 1080 by 1920, a share of 0.25 gives the point (270, 1536), which the
        // camera turns into a world position. Without a main camera the burst plays where it
        // already is.
        const float x = static_cast<float>(engine::Screen::width()) * across;
        const float y = static_cast<float>(engine::Screen::height()) * ChallengeHUD::BurstHeight;
        engine::Vec3 at = camera->ScreenToWorldPoint({x, y, 0.0f});
        at.z = 0.0f;
        object.SetParent(nullptr, false);
        // Set after the parent is dropped, so the change of parent cannot shift the burst away
        // from this point.
        object.transform().SetPosition(at);
    }
    object.SetActive(true);
    burst->Play();
}

}  // namespace

void ChallengeHUD::SetupUIElements(int round) {
    // A repeated call only refreshes the round text; attaching again would make one click fire
    // twice.
    if (!wired_) {
        wired_ = true;
        if (backButton) backListener_ = backButton->onClick.AddListener([this] { OnBackClicked(); });
        if (restartButton) restartListener_ = restartButton->onClick.AddListener([this] { OnRestartClicked(); });
        Reg::EventDispatcher.AddEventListener(AppEventType::ShowCoinWin, WinListener(this));
    }
    if (roundText) roundText->text = fmt::format("ROUND {0}", round);
}

// The controller's Dispose and this component's own OnDestroy both lead here, and the second call
// returns at once.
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
    Burst(system, 0.25f);
    Burst(system1, 0.75f);
}

}  // namespace tamblin
