/*
 * Runs a prize wheel that multiplies a coin amount and hands the product to the opener through the
 * dialog context's callback. Update turns the wheel steadily until a press, which draws the prize
 * at once and then only steers the wheel to that prize's sector. The state field carries the flow
 * from Ready through Stopping and Claim to Closed, and the same button handler starts the spin and
 * later collects the prize. No coins are paid before the claim.
 */
#include "game/economy/LuckySpinDialog.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/UserStrategy.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr const char* Tag = "lucky_spin_panel";
constexpr double HighlightFadeTime = 0.25;
constexpr float LightAlpha = 0.5f;

// An angle in degrees brought into [0, 360).
float OneTurn(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and the next line lifts it to 330.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void SetLabel(const engine::Ref<engine::Text>& text, int coins) {
    if (text) text->text = std::to_string(coins);
}

template <class T>
void Transparent(const engine::Ref<T>& widget) {
    if (widget) widget->color.a = 0.0f;
}

}  // namespace

// ---- Opening

void LuckySpinDialog::OnOpen() {
    // Guards the one-time setup, so opening again neither wires the buttons twice nor resets a
    // wheel that has already been spun.
    if (!isInited) {
        isInited = true;
        const int coin = dialogContext ? dialogContext->coin : 0;
        // With 40 coins the labels read 200, 400, 800 and 1200; without a context they all read 0.
        SetLabel(Text5M, coin * 5);
        SetLabel(Text5M2, coin * 5);
        SetLabel(Text10M, coin * 10);
        SetLabel(Text10M2, coin * 10);
        SetLabel(Text20M, coin * 20);
        SetLabel(Text30M, coin * 30);
        buttons_.Wire(tapButton, [this] { OnSpinButtonClicked(); });
        buttons_.Wire(spinButton, [this] { OnSpinButtonClicked(); });
        buttons_.Wire(closeButton, [this] { OnCloseButtonClicked(); });
        // The wheel's own panel fades in over a second while the dialog pops up.
        if (auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr) {
            group->alpha = 0.0f;
            fadeIn_ = engine::MakeSequence(gameObject().world());
            fadeIn_.Append(engine::TweenFade(*group, 1.0f, OpenFadeTime)).SetUpdate(true);
        }
        // The result overlay stays invisible until OnSpinStopped fades it in.
        Transparent(resultMaskImage);
        Transparent(resultLightImage);
        if (resultCanvasGroup) resultCanvasGroup->alpha = 0.0f;
        state = LuckySpinState::Ready;
    }
    DialogBase::OnOpen();
}

void LuckySpinDialog::DoOpenAction() {
    DialogBase::DoOpenAction();
    // With no pop-up tween running there is no completion to wait for, so the flag is set here;
    // otherwise Update would never turn the wheel.
    if (!tweener.IsActive()) {
        isDialogPoped = true;
        return;
    }
    tweener.OnComplete([this] { isDialogPoped = true; });
}

// ---- The wheel

void LuckySpinDialog::Update() {
    // A press during the pop-up is accepted and its prize drawn, but the wheel moves towards it
    // only once the dialog is fully open.
    if (!isDialogPoped) return;
    if (state == LuckySpinState::Ready) {
        SpinUpdate(SPIN_SPEED);
    } else if (state == LuckySpinState::Stopping) {
        SpinToTarget(targetAngle);
    }
}

float LuckySpinDialog::WheelAngle() const { return spinImage ? spinImage->transform().localRotation() : 0.0f; }

void LuckySpinDialog::SetWheelAngle(float degrees) {
    if (spinImage) spinImage->transform().SetLocalRotation(degrees);
}

float LuckySpinDialog::SpinUpdate(float speed) {
    // Unscaled time keeps the wheel turning while game time is slowed or paused.
    const float step = speed * engine::Time::unscaledDeltaTime();
    SetWheelAngle(OneTurn(WheelAngle() + step));
    return step;
}

void LuckySpinDialog::SpinToTarget(float targetRotation) {
    // The distance left, forwards, whatever turn either angle is written in: a target given as
    // its negative equivalent is reached by going on, never by turning back.
    const float d = OneTurn(targetRotation - WheelAngle());
    if (d > StopDistance) {
        // Inside SlowDownDistance the speed shrinks with the distance left: halfway through that
        // zone the wheel runs at half speed. It would creep ever more slowly, so StopDistance ends
        // the approach and the angle is set exactly.
        SpinUpdate(d < SlowDownDistance ? d / SlowDownDistance * SPIN_SPEED : SPIN_SPEED);
        return;
    }
    SetWheelAngle(targetRotation);
    OnSpinStopped();
}

// The jitter varies where in the sector the wheel halts. Angles from 270 up are written as
// negatives, so 300 becomes -60; from a wheel at 350, SpinToTarget still finds 310 degrees to go.
float LuckySpinDialog::CalculateTargetAngle(LuckySpinResult which) {
    std::uniform_real_distribution<float> jitter(-TargetJitter, TargetJitter);
    const float angle = SectorAngle(which) + jitter(random);
    return angle >= 270.0f ? angle - 360.0f : angle;
}

void LuckySpinDialog::OnSpinStopped() {
    // From here a press on the button collects the prize instead of starting a spin.
    state = LuckySpinState::Claim;
    if (spinButton) spinButton->interactable = true;
    if (spinButtonText) spinButtonText->text = "CLAIM";
    highlight_.Kill();
    highlight_ = engine::MakeSequence(gameObject().world());
    if (resultMaskImage) highlight_.Insert(0.0, engine::TweenFade(*resultMaskImage, 1.0f, HighlightFadeTime));
    if (resultLightImage) highlight_.Insert(0.0, engine::TweenFade(*resultLightImage, LightAlpha, HighlightFadeTime));
    if (resultCanvasGroup) highlight_.Insert(0.0, engine::TweenFade(*resultCanvasGroup, 1.0f, HighlightFadeTime));
    if (resultContainer) {
        engine::Transform& t = resultContainer->transform();
        // The fades share the start, and the prize's pulse follows them: up to 1.5, back to 1,
        // then resting at 1.2.
        highlight_.Append(engine::TweenScale(t, 1.5f, 0.25))
            .Append(engine::TweenScale(t, 1.0f, 0.35))
            .Append(engine::TweenScale(t, 1.2f, 0.25));
    }
    highlight_.SetUpdate(true);
    ShowPrize();
}

void LuckySpinDialog::ShowPrize() {
    const auto index = static_cast<std::size_t>(result);
    // A negative result would turn into a huge index in the cast, so this one comparison covers
    // both ends of the array.
    if (index >= resultObjs.size() || !resultObjs[index] || !resultContainer) return;
    engine::GameObject* prize = engine::Prefabs::Instantiate(*resultObjs[index], &resultContainer->gameObject());
    if (!prize) return;
    prize->SetActive(true);
    const int coin = dialogContext ? dialogContext->coin : 0;
    // Uses the same product that Claim pays, so the amount shown and the amount handed over agree.
    if (auto* text = prize->GetComponentInChildren<engine::Text>()) text->text = std::to_string(coin * Multiplier(result));
}

// ---- The button

void LuckySpinDialog::OnSpinButtonClicked() {
    SoundHelper::Button();
    if (state == LuckySpinState::Claim) {
        Claim();
        return;
    }
    // tapButton shares this handler and is not disabled below, so this check is what stops a
    // second draw while the wheel is slowing down or after the claim.
    if (state != LuckySpinState::Ready) return;
    state = LuckySpinState::Stopping;
    if (spinButton) spinButton->interactable = false;
    GenerateResult();
    // Needs the result drawn just above; Update reads the target on its next pass in the Stopping
    // state.
    targetAngle = CalculateTargetAngle(result);
    ReportResult();
}

void LuckySpinDialog::GenerateResult() {
    if (UserStrategy::IsFirstLuckySpin()) {
        result = LuckySpinResult::Coin10M;
    } else {
        // One draw from 0 to 99 against rising limits gives chances of 2, 6, 20, 20, 26 and 26
        // percent, in the order tested. A draw of 27 is Coin10M and 28 is Coin10M_2.
        const int r = std::uniform_int_distribution<int>(0, 99)(random);
        if (r < 2) {
            result = LuckySpinResult::Coin30M;
        } else if (r < 8) {
            result = LuckySpinResult::Coin20M;
        } else if (r < 28) {
            result = LuckySpinResult::Coin10M;
        } else if (r < 48) {
            result = LuckySpinResult::Coin10M_2;
        } else if (r < 74) {
            result = LuckySpinResult::Coin5M;
        } else {
            result = LuckySpinResult::Coin5M_2;
        }
    }
    // Comes after the first-spin check above, which has to see the state from before this spin.
    UserStrategy::MarkSpinned();
}

void LuckySpinDialog::ReportResult() { analytics::Report(Tag, "result", std::to_string(Multiplier(result))); }

void LuckySpinDialog::Claim() {
    Close();
    AddDiamonds(dialogContext ? dialogContext->coin : 0, Multiplier(result));
    // Leaves the button handler nothing to act on, so a further press cannot pay the prize again.
    state = LuckySpinState::Closed;
}

void LuckySpinDialog::AddDiamonds(int diamonds, int multiplier) {
    if (dialogContext && dialogContext->Callback) dialogContext->Callback(diamonds * multiplier);
}

// Closes without running the callback, so a prize not yet claimed is not paid.
void LuckySpinDialog::OnCloseButtonClicked() {
    SoundHelper::Close();
    analytics::Report(Tag, "close");
    Close();
}

// ---- Closing

void LuckySpinDialog::WillClose() {
    // The button handlers capture this dialog and the tweens act on its widgets, so both are
    // released before it goes away.
    buttons_.UnwireAll();
    highlight_.Kill();
    fadeIn_.Kill();
}

}  // namespace tamblin
