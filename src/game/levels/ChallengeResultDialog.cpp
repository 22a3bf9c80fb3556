/*
 * Runs the end-of-run page, from granting the run's coins to leaving for home or a new run. OnOpen
 * puts the coins into `rewards` as pending, DoOpenAction reveals the page and then starts their
 * flight, and the two ad events may add a second, larger grant. Each way out passes through
 * `leaving_`, so the page is left once even if several buttons are hit. WillClose and OnDestroy
 * both end the subscription and close the rewards, since a scene can unload without the page being
 * closed first.
 */
#include "game/levels/ChallengeResultDialog.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventListener.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/CoinFlight.h"
#include "game/economy/VideoController.h"
#include "game/levels/ChallengeRecord.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr const char* kCategory = "challenge";

template <class T>
void Show(const engine::Ref<T>& widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}

}  // namespace

// Closed form of the sum of k + 4 over the passed rounds 1 to round - 1. Round 4 gives 12 * 3 / 2
// = 18, which is 5 + 6 + 7. The two factors differ by 9, so one of them is even and the division
// is exact. Rounds below 2, including the 0 of a missing context, give nothing.
int ChallengeResultDialog::CoinsForRound(int round) { return round > 1 ? (round + 8) * (round - 1) / 2 : 0; }

bool ChallengeResultDialog::WatchShown() const { return watchVideoBtn && watchVideoBtn->gameObject().activeSelf(); }

void ChallengeResultDialog::OnOpen() {
    buttons_.Wire(homeBtn, [this] { OnHomeClicked(); });
    buttons_.Wire(watchVideoBtn, [this] { OnWatchClicked(); });
    buttons_.Wire(restartBtn, [this] { OnRestartClicked(); });
    Subscribe(true);
    const int level = Level();
    // Pending coins must start from zero, because everything below reads the pending amount as
    // this run's earnings.
    rewards.Clear();
    rewards.Grant(CoinsForRound(level));
    // A run that ended in round 1 earned nothing to multiply, so no video is offered and its ad is
    // not even queried.
    const bool videoReady = level > 1 && AppHintRewardAd::ChallengeResult().IsLoadedWhenShow();
    Show(watchVideoBtn, videoReady);
    // Fixed now, while the run's coins are still pending; the flight works on that amount later.
    // For round 4 this is 5 * 18 = 90, paid on top of the 18.
    multipleRewardedCoins = Multiplier * willAddCoins();
    if (coinCountText) coinCountText->text = std::to_string(willAddCoins());
    if (levelText) levelText->text = "ROUND " + std::to_string(level);
    if (multiplierText) multiplierText->text = fmt::format("x{0}", Multiplier);
    Reg::challengeContinueNum = 0;
    DialogBase::OnOpen();
    analytics::Report(kCategory, "res_show", std::to_string(level) + "_" + (videoReady ? "True" : "False"));
}

void ChallengeResultDialog::Subscribe(bool on) {
    // Makes repeated calls harmless, which WillClose followed by OnDestroy relies on.
    if (on == subscribed_) return;
    subscribed_ = on;
    using Listener = AppEventListener<AppEvent<>>;
    Reg::EventDispatcher.SetEventListener(on, AppEventType::ChallengeResultClosed, Listener(this, &ChallengeResultDialog::AdCloseHandler));
    Reg::EventDispatcher.SetEventListener(on, AppEventType::ChallengeResultRewarded, Listener(this, &ChallengeResultDialog::AdRewardedHandler));
}

void ChallengeResultDialog::DoOpenAction() {
    engine::World& world = gameObject().world();
    // Both buttons start at zero size and are grown by the sequence below, so neither shows before
    // its turn.
    for (const auto& button : {watchVideoBtn, restartBtn}) {
        if (button) button->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    engine::Sequence s = engine::MakeSequence(world);
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        s.Insert(0.0, engine::TweenFade(*canvasGroup, 1.0f, kOpenFadeTime));
    }
    if (viewRectTransform) {
        engine::Transform& panel = viewRectTransform->transform();
        panel.SetLocalScale({0.0f, 0.0f, 1.0f});
        s.Insert(0.0, engine::TweenScale(panel, 1.0f, kOpenScaleTime).SetEase(engine::Ease::OutBack));
    }
    // The video first when it is offered, then a new run.
    engine::Sequence buttons = engine::MakeSequence(world);
    const engine::Ref<engine::Button> first = WatchShown() ? watchVideoBtn : restartBtn;
    // Without a video the restart button takes the first place and the second stays empty.
    const engine::Ref<engine::Button> second = WatchShown() ? restartBtn : engine::Ref<engine::Button>();
    if (first) buttons.Append(engine::TweenScale(first->transform(), 1.0f, 0.3).SetEase(engine::Ease::OutBack));
    // Placed at 0.5 s from the start of the button sequence, 0.2 s after the first button has
    // finished growing.
    if (second) buttons.Insert(0.5, engine::TweenScale(second->transform(), 1.0f, 0.3).SetEase(engine::Ease::OutBack));
    s.Append(buttons);
    s.AppendInterval(0.01);
    // The pending amount is read when the animation ends, not when it is built, and a run without
    // coins starts no flight.
    s.OnComplete([this] {
        if (willAddCoins() > 0) PlayAnim(willAddCoins());
    });
    // An opening animation still held from before is stopped before its handle is overwritten.
    tweener.Kill();
    tweener = s;
    tweener.SetUpdate(true);
}

void ChallengeResultDialog::PlayAnim(int coins) {
    rewards.Fly(CoinFlight::ChallengeResult, coinImage ? &coinImage->gameObject() : nullptr, coinAnimContainer.get(),
                target ? &target->transform() : nullptr, coins);
}

void ChallengeResultDialog::OnWatchClicked() {
    SoundHelper::Button();
    // Blocks a second tap from requesting another video while the first request is under way.
    if (watchVideoBtn) watchVideoBtn->interactable = false;
    VideoController::Instance().TryLookVideo(VideoController::challengeResult);
    analytics::Report(kCategory, "res_clk_watch", "");
}

// Only notes the reward; the coins are granted when the ad closes, so they fly while the page is
// visible again.
void ChallengeResultDialog::AdRewardedHandler(AppEvent<>& /*evt*/) { isRewarded = true; }

void ChallengeResultDialog::AdCloseHandler(AppEvent<>& /*evt*/) {
    Show(watchVideoBtn, false);
    // A video closed without a reward just loses the button; the coins already granted stay as
    // they are.
    if (!isRewarded) return;
    isRewarded = false;  // one video pays once
    rewards.Grant(multipleRewardedCoins);
    PlayAnim(multipleRewardedCoins);
}

void ChallengeResultDialog::LeaveHome() {
    if (leaving_) return;
    // Set before Close so that anything it triggers finds the page already leaving.
    leaving_ = true;
    Close();
    SceneNavigator::GoHome(TransitionType::Flash);
}

void ChallengeResultDialog::OnHomeClicked() {
    // LeaveHome has the same guard, but checking here also keeps a late click from playing the
    // sound and reporting.
    if (leaving_) return;
    SoundHelper::Button();
    LeaveHome();
    analytics::Report(kCategory, "res_clk_home", "");
}

void ChallengeResultDialog::OnEscapeClose() { LeaveHome(); }

void ChallengeResultDialog::OnRestartClicked() {
    if (leaving_) return;
    SoundHelper::Button();
    CloseAndEnd();
    analytics::Report(kCategory, "res_clk_restart", "");
}

void ChallengeResultDialog::CloseAndEnd() {
    if (leaving_) return;
    leaving_ = true;
    Close();
    // The run is put back to round 1 before the level scene is requested; if that request is
    // refused, home is the fallback so the player isn't left on a closed page.
    ChallengeRecord::Reset(1);
    if (!SceneNavigator::GotoChallengeLevel(1, TransitionType::Flash)) SceneNavigator::GoHome(TransitionType::Flash);
}

void ChallengeResultDialog::WillClose() {
    Subscribe(false);
    buttons_.UnwireAll();
    rewards.Close();
    DialogBase::WillClose();
}

void ChallengeResultDialog::OnDestroy() {
    Subscribe(false);
    rewards.Close();
    DialogBase::OnDestroy();
}

}  // namespace tamblin
