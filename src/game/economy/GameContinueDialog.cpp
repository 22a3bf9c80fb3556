/*
 * Runs the page offering a video between a win and the result page. OnOpen fills the widgets and
 * connects buttons and ad events, DoOpenAction plays the entrance and starts the countdown, and
 * Update counts it down. The timeout, the close button and the end of the video meet in
 * CloseAndContinue, which writes the choice into the shared context and opens the result page. The
 * flag left_ lets only the first of them through, while isCancled stops the countdown early.
 */
#include "game/economy/GameContinueDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/gameplay/StarArea.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr const char* Tag = "gamecontinue";

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}

}  // namespace

// ---- Opening

void GameContinueDialog::OnOpen() {
    // Without a context the page still opens, showing level 0 and no stars.
    const int level = dialogContext ? dialogContext->Level : 0;
    const int stars = dialogContext ? dialogContext->Star : 0;
    if (levelText) levelText->text = "Level " + std::to_string(level);
    if (starArea) {
        starArea->gameObject().SetActive(stars > 0);
        starArea->SetStarCount(stars);
    }
    if (buttonText) buttonText->text = "Continue";
    buttons_.Wire(watchAdBtn, [this] { OnVideoButtonClicked(); });
    buttons_.Wire(closeBtn, [this] { OnCloseButtonClicked(); });
    events_.Add(AppEventType::GameContinueRewarded, this, &GameContinueDialog::VideoRewardHandler);
    events_.Add(AppEventType::GameContinueClosed, this, &GameContinueDialog::VideoClosedHandler);
    // The ad's state is read when the page opens; ShowHintAd reads it again on the click, since it
    // may have changed by then.
    UpdateVideoState(AppHintRewardAd::GameContinue().IsLoadedWhenShow());
    analytics::Report(Tag, "show");
    DialogBase::OnOpen();
}

void GameContinueDialog::UpdateVideoState(bool isLoaded) {
    if (watchAdBtn) watchAdBtn->interactable = isLoaded;
}

void GameContinueDialog::DoOpenAction() {
    // The countdown starts here, with the entrance still playing, and not when the entrance ends.
    isActive = true;
    if (closeBtn) closeBtn->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        s.Insert(0.0, engine::TweenFade(*canvasGroup, 1.0f, OpenFadeTime));
    }
    if (viewRectTransform) {
        engine::Transform& view = viewRectTransform->transform();
        view.SetLocalScale({0.0f, 0.0f, 1.0f});
        s.Insert(0.0, engine::TweenScale(view, 1.0f, OpenScaleTime).SetEase(engine::Ease::OutBack));
    }
    s.InsertCallback(OpenScaleTime, [this] {
        isActive = true;
        PlayVideoButtonAnim(watchAdBtn.get());
    });
    if (closeBtn) {
        // The button starts to grow at 0.3 + 1.8 = 2.1 seconds and has its full size at 2.4.
        s.Insert(OpenScaleTime + CloseButtonDelay,
                 engine::TweenScale(closeBtn->transform(), 1.0f, CloseButtonScaleTime).SetEase(engine::Ease::OutBack));
    }
    s.SetUpdate(true);
    // Kept so that WillClose can kill it; its callback uses this page.
    openAnim_ = s;
}

// Stops a running pulse first, so two loops never scale the button at once. One round lasts 0.8 +
// 2 * (0.2 + 0.2 + 0.1) = 1.8 seconds.
void GameContinueDialog::PlayVideoButtonAnim(engine::Button* button) {
    StopVideoButtonAnim(button);
    if (!button) return;
    engine::Transform& t = button->transform();
    sequence = engine::MakeSequence(gameObject().world());
    sequence.AppendInterval(0.8);
    for (int i = 0; i < 2; ++i) {
        sequence.Append(engine::TweenScale(t, 1.1f, 0.2)).Append(engine::TweenScale(t, 1.0f, 0.2)).AppendInterval(0.1);
    }
    sequence.SetLoops(-1).SetUpdate(true);
}

void GameContinueDialog::StopVideoButtonAnim(engine::Button* button) {
    sequence.Kill();
    // A pulse killed halfway would leave the button enlarged, so its scale is put back.
    if (button) button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// ---- The countdown

void GameContinueDialog::Update() {
    if (!isActive || isCancled) return;
    countDownTime -= engine::Time::unscaledDeltaTime();
    // With 6 of the 8 seconds left the fill is 6 / 8 = 0.75; at zero or below the page leaves.
    if (countDownTime / MaxCountDownTime > 0.0f) {
        SetFill(countDownImage, countDownTime / MaxCountDownTime);
        return;
    }
    SetFill(countDownImage, 0.0f);
    CloseAndContinue(false);
    analytics::Report(Tag, "time_out");
}

// ---- The video

void GameContinueDialog::OnVideoButtonClicked() {
    ShowHintAd();
    analytics::Report(Tag, "click_ad_btn");
}

void GameContinueDialog::ShowHintAd() {
    const AppHintRewardAd& video = AppHintRewardAd::GameContinue();
    if (!video.IsLoadedWhenShow()) {
        UpdateVideoState(false);
        return;
    }
    // Stops the countdown before the ad appears, so that it cannot run out behind the video.
    isCancled = true;
    SetFill(countDownImage, 0.0f);
    StopVideoButtonAnim(watchAdBtn.get());
    video.ShowAd();
}

// Only notes the reward. The page stays until the closed event, which must come after this one to
// find the flag set.
void GameContinueDialog::VideoRewardHandler(AppEvent<>& /*evt*/) { isRewarded = true; }

void GameContinueDialog::VideoClosedHandler(AppEvent<>& /*evt*/) {
    if (!watchAdBtn) return;
    if (isRewarded) {
        isRewarded = false;
        watchAdBtn->gameObject().SetActive(false);
        CloseAndContinue(true);
        return;
    }
    watchAdBtn->interactable = false;
    CloseAndContinue(false);
}

// ---- Leaving

void GameContinueDialog::OnCloseButtonClicked() {
    SoundHelper::Close();
    CloseAndContinue(false);
    analytics::Report(Tag, "click_close");
}

void GameContinueDialog::CloseAndContinue(bool showGameCenter) {
    if (left_) return;
    left_ = true;
    isCancled = true;
    // This copy keeps the context alive past CloseImmediate, and no member is touched after that
    // call.
    std::shared_ptr<GameContinueDialogContext> context = dialogContext;
    if (context) context->IsShowGameCenter = showGameCenter;
    CloseImmediate();
    DialogManager::Instance().ShowDialog(DialogType::LevelResultDialog, context, DialogShowOption::STACK);
}

void GameContinueDialog::WillClose() {
    events_.RemoveAll();
    buttons_.UnwireAll();
    openAnim_.Kill();
    sequence.Kill();
}

}  // namespace tamblin
