/*
 * Offers the returning player a gift of coins, plain or multiplied by a video. Both ways end in
 * DelayExcuteTask, which waits briefly and calls PlayAnim, where the first call to arrive pays and
 * later ones are dropped. The video's way is split over two events: the rewarded event only sets a
 * flag, and the closed event chooses the amount. WillClose and OnDestroy both release the
 * subscriptions and end the rewards.
 */
#include "game/economy/WelBackDialog.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/core/Timer.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/VideoController.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {
constexpr const char* Tag = "welback";
}  // namespace

void WelBackDialog::OnOpen() {
    // Without a context the dialog still opens, with a gift of 0 and a factor of 1.
    initReward = dialogContext ? dialogContext->rewwardCoin : 0;
    multiple = dialogContext ? dialogContext->rewardCoinMultiple : 1;
    if (initCountText) initCountText->text = "+" + std::to_string(initReward);
    if (countMultiple) countMultiple->text = "X" + std::to_string(multiple);
    // The current state is shown first; if the video is not ready, OnVideoLoadedHandler turns the
    // button on when it arrives.
    SetVideoReady(AppHintRewardAd::WelBackReward().IsLoadedWhenShow());
    events_.Add(AppEventType::WelBackVideoRewarded, this, &WelBackDialog::OnVideoRewardHandler);
    events_.Add(AppEventType::WelBackVideoLoaded, this, &WelBackDialog::OnVideoLoadedHandler);
    events_.Add(AppEventType::WelBackVideoClosed, this, &WelBackDialog::OnVideoClosedHandler);
    buttons_.Wire(claimButton, [this] { OnClaimClicked(); });
    buttons_.Wire(closeButton, [this] { OnClaimClicked(); });
    buttons_.Wire(watchADButton, [this] { OnWatchAdClicked(); });
    if (Reg::PlatformAPI) Reg::PlatformAPI->RecordWelBackShown();
    analytics::Report(Tag, "show");
    DialogBase::OnOpen();
}

void WelBackDialog::SetVideoReady(bool ready) {
    if (watchADButtonLoading) watchADButtonLoading->SetActive(!ready);
    if (videoImage) videoImage->SetActive(ready);
    if (watchADButton) watchADButton->interactable = ready;
    shownWatchADLoading = !ready;
}

// ---- The two ways to the gift

void WelBackDialog::OnClaimClicked() {
    // Guards against a second press of claim or close only. A claim and a video may both be under
    // way; PlayAnim settles which one pays.
    if (isRewarded) return;
    SoundHelper::Button();
    isRewarded = true;
    DelayExcuteTask(static_cast<float>(ClaimDelay), initReward);
    analytics::Report(Tag, "claim");
}

void WelBackDialog::OnWatchAdClicked() {
    if (isClickVideoBtn) return;
    // Set whether or not a video was shown, so the button asks once per dialog. The claim buttons
    // do not depend on it.
    isClickVideoBtn = true;
    VideoController::Instance().TryLookVideo(VideoController::loginReward);
    analytics::Report(Tag, "video_click");
}

void WelBackDialog::OnVideoRewardHandler(AppEvent<>& /*evt*/) { hasReward = true; }

void WelBackDialog::OnVideoLoadedHandler(AppEvent<>& /*evt*/) {
    if (shownWatchADLoading) SetVideoReady(true);
}

void WelBackDialog::OnVideoClosedHandler(AppEvent<>& /*evt*/) {
    // A video closed early still gives the plain gift: with 100 coins and factor 3, the player
    // gets 300 after the reward and 100 without it.
    const int coins = hasReward ? initReward * multiple : initReward;
    DelayExcuteTask(static_cast<float>(VideoDelay), coins);
}

void WelBackDialog::DelayExcuteTask(float time, int coin) {
    Timer::Schedule(time, [this, coin] { PlayAnim(coin); }, engine::Ref<engine::Component>(this));
}

void WelBackDialog::OnCloseClicked() {
    Close();
    analytics::Report(Tag, "dialog_close");
}

// ---- Paying

void WelBackDialog::PlayAnim(int coins) {
    // The single payment guard. The closed test also stops a delayed task that fires after
    // WillClose has ended the rewards.
    if (isShowRewardAnim || rewards.closed()) return;
    isShowRewardAnim = true;
    rewards.Grant(coins);
    if (watchADButton) watchADButton->interactable = false;
    const engine::GameObject* source = coinImage ? &coinImage->gameObject() : nullptr;
    // Without the panel's rectangle the sequence stays empty and the branch below is taken, so the
    // dereference further down is only reached with a rectangle.
    engine::Sequence flight = viewRectTransform ? rewards.Fly(CoinFlight::WelcomeBack, source, coinAnimContainer.get(),
                                                              target ? &target->transform() : nullptr, coins)
                                                : engine::Sequence{};
    if (!flight) {
        // Nothing can fly: the gift is added as the dialog closes.
        Close();
        return;
    }
    flight.Insert(CoinFlight::StartInterval, engine::TweenAnchorPosY(*viewRectTransform, PanelAwayY, PanelAwayTime));
    // Captured as a reference and tested in the callback, since the image may be gone by the time
    // it runs.
    engine::Ref<engine::Image> panelImage = mainPanel ? mainPanel->GetComponent<engine::Image>() : nullptr;
    flight.InsertCallback(PanelHiddenAt, [panelImage] {
        if (panelImage) panelImage->color.a = 0.0f;
    });
    // Appended after the flight, so the dialog stays open until the coins have landed and the
    // interval has passed.
    flight.AppendInterval(CloseAfterLanding).AppendCallback([this] { Close(); });
}

// ---- Closing

void WelBackDialog::OnEscapeClose() {
    analytics::Report(Tag, "keyback");
    DialogBase::OnEscapeClose();
}

void WelBackDialog::WillClose() {
    DialogBase::WillClose();
    events_.RemoveAll();
    buttons_.UnwireAll();
    rewards.Close();
}

void WelBackDialog::OnDestroy() {
    events_.RemoveAll();
    // Repeats part of WillClose for a dialog that is destroyed without being closed first.
    rewards.Close();
    DialogBase::OnDestroy();
}

}  // namespace tamblin
