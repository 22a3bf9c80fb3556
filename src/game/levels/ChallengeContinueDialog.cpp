/*
 * Runs a timed offer that leads either to Continue(), which replays the round, or to
 * CloseAndEnd(), which hands over to the result page. OnOpen stamps the start time, wires the
 * buttons and subscribes to the video events, and Update measures the time left from that stamp. A
 * video click stops the countdown and leaves the decision to the close event, which looks at the
 * flag set by the reward event. WillClose takes the wiring and the subscriptions off again.
 */
#include "game/levels/ChallengeContinueDialog.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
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
#include "game/dialogs/DialogManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/VideoController.h"
#include "game/levels/ChallengeResultDialogContext.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr const char* kCategory = "challenge";

void Toast(const char* message) {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid(message);
}

}  // namespace

void ChallengeContinueDialog::OnOpen() {
    // Unscaled time is needed here and in Update, because the challenge controller sets the time
    // scale to 0 when a dialog opens.
    startTime = static_cast<float>(gameObject().world().clock().unscaledTime());
    buttons_.Wire(cancelBtn, [this] { OnCancelClicked(); });
    buttons_.Wire(watchBtn, [this] { OnWatchClicked(); });
    buttons_.Wire(coinBtn, [this] { OnCoinClicked(); });
    Subscribe(true);
    const int round = dialogContext ? dialogContext->Round : 0;
    if (roundText) roundText->text = fmt::format("ROUND {0}", round);
    // The label tells what the coin button takes.
    if (CoinText) CoinText->text = std::to_string(ContinueCoins);
    DialogBase::OnOpen();
    analytics::Report(kCategory, "continue_show", "");
}

void ChallengeContinueDialog::Subscribe(bool on) {
    // Both WillClose and OnDestroy unsubscribe, so a call that changes nothing has to return here.
    if (on == subscribed_) return;
    subscribed_ = on;
    using Listener = AppEventListener<AppEvent<>>;
    Reg::EventDispatcher.SetEventListener(on, AppEventType::ChallengeContinueClosed, Listener(this, &ChallengeContinueDialog::AdCloseHandler));
    Reg::EventDispatcher.SetEventListener(on, AppEventType::ChallengeContinueRewarded, Listener(this, &ChallengeContinueDialog::AdRewardedHandler));
}

// The panel pops up within 0.3 s, and the coin button grows from 1.5 s to 2.1 s. Both start at
// scale 0, set before the tweens run, so neither shows at full size first.
void ChallengeContinueDialog::DoOpenAction() {
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (coinBtn) coinBtn->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        s.Insert(0.0, engine::TweenFade(*canvasGroup, 1.0f, kOpenFadeTime));
    }
    if (viewRectTransform) {
        engine::Transform& panel = viewRectTransform->transform();
        panel.SetLocalScale({0.0f, 0.0f, 1.0f});
        s.Insert(0.0, engine::TweenScale(panel, 1.0f, 0.3).SetEase(engine::Ease::OutBack));
    }
    // The coin option comes a while after the video option.
    if (coinBtn) s.Insert(1.5, engine::TweenScale(coinBtn->transform(), 1.0f, 0.6).SetEase(engine::Ease::OutBack));
    // The pulse waits for the whole opening to finish, so the video button starts to beat only
    // once the coin button is at full size.
    s.OnComplete([this] { PlayVideoButtonAnim(watchBtn.get()); });
    tweener.Kill();
    tweener = s;
    tweener.SetUpdate(true);
}

// Two beats of 0.4 s with a gap of 0.1 s, then a rest of 1.2 s, make a loop of 2.1 s. The scale is
// reset to 1 first, since an earlier loop may have been stopped in mid-beat.
void ChallengeContinueDialog::PlayVideoButtonAnim(engine::Button* button) {
    StopVideoButtonAnim();
    if (!button) return;
    engine::Transform& t = button->transform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    videoBtnAnim = engine::MakeSequence(gameObject().world());
    videoBtnAnim.Append(engine::TweenScale(t, 1.1f, 0.2))
        .Append(engine::TweenScale(t, 1.0f, 0.2))
        .AppendInterval(0.1)
        .Append(engine::TweenScale(t, 1.1f, 0.2))
        .Append(engine::TweenScale(t, 1.0f, 0.2))
        .AppendInterval(1.2);
    videoBtnAnim.SetLoops(-1).SetUpdate(true);
}

void ChallengeContinueDialog::Update() {
    if (isCancled) return;
    const float now = static_cast<float>(gameObject().world().clock().unscaledTime());
    // The share of the time left: 2 s after opening it is (8 - 2) / 8 = 0.75, and from 8 s on it
    // is zero or less, which ends the offer.
    const float left = (CountDownTime - (now - startTime)) / CountDownTime;
    if (left > 0.0f) {
        if (countDownImage) countDownImage->fillAmount = left;
        return;
    }
    if (countDownImage) countDownImage->fillAmount = 0.0f;
    // Set before closing, so that a further Update cannot time the offer out a second time.
    isCancled = true;
    CloseAndEnd();
    analytics::Report(kCategory, "continue_timeout", "");
}

void ChallengeContinueDialog::OnCancelClicked() {
    SoundHelper::Close();
    CloseAndEnd();
    analytics::Report(kCategory, "continue_skip", "");
}

void ChallengeContinueDialog::CloseAndEnd() {
    if (isEnd) return;
    // The round and the result are read before Close(), so the result page does not depend on the
    // context outliving this dialog.
    const int round = dialogContext ? dialogContext->Round : 0;
    const bool isWin = dialogContext && dialogContext->IsWin;
    Close();
    auto context = std::make_shared<ChallengeResultDialogContext>();
    context->Level = round;
    context->IsWin = isWin;
    if (!DialogManager::Instance().ShowDialog(DialogType::ChallengeResultDialog, context, DialogShowOption::STACK)) {
        engine::Log::Error("Dialog '{0}' cannot be opened", DialogTypeName(DialogType::ChallengeResultDialog));
    }
    // WillClose clears isEnd, so setting it before Close() could lose it again.
    isEnd = true;
}

// An empty RefreshAction is allowed; the dialog then just closes.
void ChallengeContinueDialog::Continue() {
    if (dialogContext && dialogContext->RefreshAction) dialogContext->RefreshAction();
    CloseImmediate();
}

void ChallengeContinueDialog::OnCoinClicked() {
    SoundHelper::Button();
    if (isEnd) return;
    // With 199 coins the player gets the message and the countdown runs on; with exactly 200 the
    // price is taken and the round replayed.
    if (CurrencyManager::CoinCount() < ContinueCoins) {
        Toast("No Enough Coins");
        return;
    }
    CurrencyManager::SubCoin(ContinueCoins);
    Continue();
}

void ChallengeContinueDialog::OnWatchClicked() {
    if (isEnd || isCancled) return;
    // Stopped before the video is asked for, so the countdown cannot end the run while it plays. A
    // refused request turns it back on below, and as startTime is untouched, the time already used
    // still counts.
    isCancled = true;
    if (!VideoController::Instance().TryLookVideo(VideoController::challengeContinue)) {
        // The video went away meanwhile: the offer goes on with the ring where it was.
        isCancled = false;
        Toast("Ads Not Ready!");
        return;
    }
    StopVideoButtonAnim();
    analytics::Report(kCategory, "continue_clk_ad", "");
}

void ChallengeContinueDialog::AdRewardedHandler(AppEvent<>& /*evt*/) { isRewarded = true; }

// The reward event only sets a flag, and the run moves on when the video closes. The reward
// therefore has to arrive before this event; otherwise the close counts as declining.
void ChallengeContinueDialog::AdCloseHandler(AppEvent<>& /*evt*/) {
    if (isRewarded) {
        Continue();
    } else {
        CloseAndEnd();
    }
}

void ChallengeContinueDialog::WillClose() {
    Subscribe(false);
    buttons_.UnwireAll();
    StopVideoButtonAnim();
    // A closing offer counts down no more.
    isCancled = true;
    isEnd = false;
    DialogBase::WillClose();
}

void ChallengeContinueDialog::OnDestroy() {
    Subscribe(false);
    StopVideoButtonAnim();
    DialogBase::OnDestroy();
}

}  // namespace tamblin
