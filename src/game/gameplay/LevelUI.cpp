/*
 * Runs the interface of a level in play. SetupUIElements comes first: it picks the star
 * thresholds, wires the buttons, chooses the hint icons and resets the rating. After that each
 * change of drawn length is turned into ink, which goes to the painter and then to the bar, and
 * the bar gives back the rating. Button presses mostly become events for listeners elsewhere,
 * while the guides, the title fade and the hint nudge are shown from here. Dispose unwires the
 * buttons and stops the nudge.
 */
#include "game/gameplay/LevelUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/ConfigController.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/StarProgressBar.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

// Positive and ascending: anything else would leave the bar without a budget to measure against.
bool AreUsableThresholds(const std::vector<int>& scales) {
    // Checking the first value is enough, because the sort check makes the rest at least as large.
    // Equal neighbours pass: {10, 10, 20} is usable, {0, 10, 20} is not.
    if (scales.empty() || scales.front() <= 0) return false;
    return std::is_sorted(scales.begin(), scales.end());
}

void Toast(const std::string& message) {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid(message);
}

}  // namespace

void LevelUI::SetupUIElements(int levelID, int order, bool /*isTutorialLevel*/) {
    levelOrder = order;
    std::vector<int> scales = LevelManager::Instance().GetLevelScaleValueForStars(levelID);
    // Bad level data falls back to the default thresholds, so the level can still be played and
    // rated.
    if (!AreUsableThresholds(scales)) {
        engine::Log::Error("Level {0} has no usable star thresholds; using the defaults", levelID);
        scales = LevelManager::DefaultStarScales();
    }

    if (UserStrategy::IsGameCenterActive()) {
        ShowRecordButtons(Reg::videoRecordStatus);
    } else {
        SetActive(recordOnButton, false);
        SetActive(recordOffButton, false);
    }

    // Clears earlier wiring first, so setting up again does not leave a button with two callbacks.
    buttons_.UnwireAll();
    buttons_.Wire(pauseButton, [this] { OnPauseClicked(); });
    buttons_.Wire(restartButton, [this] { OnRestartClicked(); });
    buttons_.Wire(hintButton, [this] { OnHintBtnClicked(); });
    buttons_.Wire(recordOnButton, [this] { OnRecordOnClick(); });
    buttons_.Wire(recordOffButton, [this] { OnRecordOffClick(); });

    // Must be set before HintBlink, which uses it to choose between the video and coin icons.
    isHintByAd = ConfigController::GetHintConsumeType() == 1;
    HintBlink(false);

    if (starProgressBar) {
        // The bar needs its thresholds before it can be asked for the rating and the ink budget
        // below.
        starProgressBar->SetScaleValues(scales, 1.0f);
        currentStars = starProgressBar->CurrentStars();
        maxInkVolume_ = starProgressBar->MaxInkVolume();
        // The bar's parent is switched when there is one, so whatever surrounds the bar is hidden
        // along with it. The level of order 1 shows no bar, though its ink is still counted and
        // rated.
        engine::GameObject* barParent = starProgressBar->gameObject().parent();
        engine::GameObject& shown = barParent ? *barParent : starProgressBar->gameObject();
        if (levelOrder == 1) {
            shown.SetActive(false);
        } else {
            starProgressBar->UpdateProgress(1.0f);
            shown.SetActive(true);
        }
    } else {
        engine::Log::Error("The level interface has no ink bar");
        // Without a bar the rating stays at 3, since OnLineLengthChanged returns before changing
        // it. The budget is still the last threshold, as MaxInkVolume promises.
        currentStars = 3;
        maxInkVolume_ = scales.back();
    }

    if (levelinfoText) levelinfoText->text = fmt::format("LEVEL {0}", levelOrder);
    if (levelInfoBg) levelInfoBg->SetActive(true);
    ShowLevelTextAnim();
}

void LevelUI::OnLineLengthChanged(float lineLength) {
    const int ink = UserStrategy::CalculateInkVolume(lineLength);
    // The painter is charged before the bar is checked, so it learns of the ink used even when
    // there is no bar.
    if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->SetCurrentInkVolume(ink);
    if (!starProgressBar) return;
    starProgressBar->SetInkVolume(static_cast<float>(ink));
    currentStars = starProgressBar->CurrentStars();
}

void LevelUI::ShowLevelTextAnim() {
    // Fades the background when there is one, taking the text along if it lies inside, and
    // otherwise the text's own object.
    engine::GameObject* title = levelInfoBg ? levelInfoBg.get() : (levelinfoText ? &levelinfoText->gameObject() : nullptr);
    if (!title) return;
    auto* group = title->GetComponent<engine::CanvasGroup>();
    if (!group) group = title->AddComponent<engine::CanvasGroup>();
    // An earlier fade may have left the group transparent, so the title starts opaque again.
    group->alpha = 1.0f;
    titleFade_.Kill();
    titleFade_ = engine::MakeSequence();
    // The title holds for 1 second and fades over the next, so the background is switched off
    // after 2 seconds.
    titleFade_.AppendInterval(1.0)
        .Append(engine::TweenFade(*group, 0.0f, 1.0).SetEase(engine::Ease::OutCirc))
        .AppendCallback([this] {
            if (levelInfoBg) levelInfoBg->SetActive(false);
        });
    titleFade_.SetTarget(this).SetUpdate(true);
}

void LevelUI::ShowOrHideHintGuide(bool show) {
    // With no mask nothing changes, so the showing flag cannot become true for a guide that is not
    // there.
    if (!hintGuideMask) return;
    isHintGuideShowing_ = show;
    hintGuideMask->SetActive(show);
    DrawAbove(hintButton, show);
    if (show) ShowGuideHandAnim();
}

void LevelUI::ShowOrHideInkGuide(bool show) {
    if (!inkGuideMask) return;
    isInkGuideShowing_ = show;
    inkGuideMask->SetActive(show);
    DrawAbove(restartButton, show);
}

void LevelUI::DrawAbove(const engine::Ref<engine::Button>& button, bool above) {
    if (!button) return;
    // Overriding the sorting lifts the button over the guide mask so it stays visible. A button
    // without its own canvas keeps its place.
    if (auto* canvas = button->gameObject().GetComponent<engine::Canvas>()) canvas->overrideSorting = above;
}

void LevelUI::ShowGuideHandAnim() {
    GuideHandAnim.Kill();
    if (!guideHand) return;
    engine::Transform& hand = guideHand->transform();
    // A killed pulse can leave the hand partly shrunk, so it starts from full size. One loop takes
    // 0.5 + 0.2 + 0.5 = 1.2 seconds.
    hand.SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    GuideHandAnim = engine::MakeSequence();
    GuideHandAnim.Append(engine::TweenScale(hand, 0.8f, 0.5))
        .AppendInterval(0.2)
        .Append(engine::TweenScale(hand, 1.0f, 0.5));
    GuideHandAnim.SetLoops(-1).SetTarget(&guideHand->gameObject()).SetUpdate(true);
}

void LevelUI::StartHintAnim() {
    videoBtnAnim.Kill();
    if (!hintButton) return;
    engine::Transform& face = hintButton->transform();
    videoBtnAnim = engine::MakeSequence();
    // The five turns and two pauses add up to 5 x 0.2 + 2 x 0.1 = 1.2 seconds, which is when the
    // inserted callback dims the icon. The 0.6 second rest makes each loop 1.8 seconds, so
    // changing a turn means moving that callback too.
    videoBtnAnim.InsertCallback(0.0, [this] { HintBlink(true); })
        .Append(engine::TweenLocalRotate(face, 10.0f, 0.2))
        .Append(engine::TweenLocalRotate(face, -10.0f, 0.2))
        .AppendInterval(0.1)
        .Append(engine::TweenLocalRotate(face, 8.0f, 0.2))
        .Append(engine::TweenLocalRotate(face, -8.0f, 0.2))
        .AppendInterval(0.1)
        .Append(engine::TweenLocalRotate(face, 0.0f, 0.2))
        .InsertCallback(1.2, [this] { HintBlink(false); })
        .AppendInterval(0.6);
    videoBtnAnim.SetLoops(-1).SetTarget(&hintButton->gameObject()).SetUpdate(true);
    // Reported once per start, not once per loop.
    analytics::Report("gamepage", "hint_anim", GameRecord::GetLevelName(levelOrder));
    analytics::Track("gamepage", "hintanim");
}

void LevelUI::StopHintAnim() {
    // Returns early when no nudge was started, so Dispose can call this at any time.
    if (!videoBtnAnim) return;
    videoBtnAnim.Kill();
    videoBtnAnim = {};
    if (!hintButton) return;
    // The nudge may be stopped in mid-turn, so the button is eased back upright and its normal
    // icon restored.
    engine::TweenLocalRotate(hintButton->transform(), 0.0f, 0.2).SetUpdate(true);
    HintBlink(false);
}

void LevelUI::HintBlink(bool isBright) {
    if (!hintButton) return;
    // The face is the picture the button tints, or the button's own image.
    auto* face = dynamic_cast<engine::Image*>(hintButton->targetGraphic.get());
    if (!face) face = hintButton->GetComponent<engine::Image>();
    if (!face) return;
    if (isHintByAd) {
        face->sprite = isBright ? hintIconAdbright : hintIconAd;
    } else {
        face->sprite = isBright ? hintIconCoinbright : hintIconCoin;
    }
}

void LevelUI::Dispose() {
    buttons_.UnwireAll();
    StopHintAnim();
}

void LevelUI::OnPauseClicked() {
    SoundHelper::Button();
    Reg::EventDispatcher.DispatchEvent(AppEventType::GamePause);
}

void LevelUI::OnRestartClicked() {
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
    analytics::Report("gamepage", "click_restart", "");
}

void LevelUI::OnHintBtnClicked() {
    SoundHelper::Button();
    // Read before ShowOrHideHintGuide(false) clears the flag. A press that answers the guide is
    // not counted as a hint click, and the event tells listeners which kind it was.
    const bool guideShowing = isHintGuideShowing_;
    isHintButtonClicked = true;
    if (!guideShowing) UserStrategy::SetHintClicks(Counter::Add(UserStrategy::HintClicks(), 1));
    ShowOrHideHintGuide(false);
    Reg::EventDispatcher.DispatchEventWith(AppEventType::UsingHint, guideShowing);
}

void LevelUI::OnRecordOffClick() {
    SoundHelper::Button();
    // The off button shows while recording is off, so pressing it turns recording on. The choice
    // is kept in Reg, where the next SetupUIElements reads it.
    Reg::videoRecordStatus = true;
    ShowRecordButtons(true);
    analytics::Report("gamepage", "record_off", "");
    Toast("Turn on Video Recording");
}

void LevelUI::OnRecordOnClick() {
    SoundHelper::Button();
    Reg::videoRecordStatus = false;
    ShowRecordButtons(false);
    analytics::Report("gamepage", "record_on", "");
    Toast("Turn off Video Recording");
}

void LevelUI::ShowRecordButtons(bool recording) {
    // Exactly one of the two is switched on, so the visible button tells the current state.
    SetActive(recordOnButton, recording);
    SetActive(recordOffButton, !recording);
}

}  // namespace tamblin
