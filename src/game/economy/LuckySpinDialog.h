#pragma once
// The prize wheel that multiplies the star coins of a win. The wheel turns until the button is
// pressed; then a result is drawn (the first spin of an install always gives x10) and the wheel
// slows down onto its sector, always forwards. Stopped, the prize shows and the button claims it.
// Closing the dialog without claiming pays nothing. Everything runs on real time.

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/GameRandom.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/economy/LuckySpinDialogContext.h"
#include "game/economy/LuckySpinResult.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class LuckySpinDialog : public DialogBase<LuckySpinDialogContext> {
public:
    static constexpr float SPIN_SPEED = 400.0f;  // degrees per second while the wheel turns freely
    static constexpr float TargetJitter = 27.0f;  // either side of a sector's middle
    static constexpr float SlowDownDistance = 500.0f;  // below it the speed falls with the distance left
    static constexpr float StopDistance = 1.0f;
    static constexpr double OpenFadeTime = 1.0;

    // Widgets, from the asset.
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::GameObject>> resultObjs;  // a prize display per result, in result order
    engine::Ref<engine::Text> Text5M, Text5M2, Text10M, Text10M2, Text20M, Text30M, spinButtonText;
    engine::Ref<engine::RectTransform> resultContainer, spinImage;
    engine::Ref<engine::CanvasGroup> resultCanvasGroup;
    engine::Ref<engine::Button> closeButton, tapButton, spinButton;
    engine::Ref<engine::Image> resultMaskImage, resultLightImage;

    LuckySpinState state = LuckySpinState::Ready;
    LuckySpinResult result = LuckySpinResult::Coin10M;
    float targetAngle = 0.0f;
    bool isInited = false;
    bool isDialogPoped = false;

    DialogType GetDialogType() const override { return DialogType::LuckySpinDialog; }
    void OnOpen() override;
    void DoOpenAction() override;
    void Update() override;
    void WillClose() override;

    // Turns the wheel by speed x the frame's real time, within one turn; returns the step.
    float SpinUpdate(float speed);
    // Slows the wheel onto `targetRotation`, forwards; stops exactly on it.
    void SpinToTarget(float targetRotation);
    void OnSpinStopped();
    void OnSpinButtonClicked();
    void GenerateResult();
    // The sector's angle give or take TargetJitter; angles of 270 or more as their negative
    // equivalent.
    float CalculateTargetAngle(LuckySpinResult which);
    void ReportResult();
    void Claim();
    void AddDiamonds(int diamonds, int multiplier);
    void OnCloseButtonClicked();

    // The wheel's rotation in degrees.
    float WheelAngle() const;

    // Draws the results after the first spin and where in its sector the wheel stops.
    std::mt19937 random{GameRandom::Engine()()};

private:
    void SetWheelAngle(float degrees);
    void ShowPrize();

    ButtonWiring buttons_;
    engine::Sequence highlight_;
    engine::Sequence fadeIn_;
};

}  // namespace tamblin
