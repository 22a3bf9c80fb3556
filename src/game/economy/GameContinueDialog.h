#pragma once
// The more-solutions page, shown instead of the result page after some wins below three stars: a
// video opens the solution sheet together with the result page. An 8-second countdown of real
// time moves on to the result page when the player does nothing; it stops once a video starts.
// The close button appears after about two seconds; the back key does nothing here.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/EventSubscriptions.h"
#include "game/economy/GameContinueDialogContext.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class StarArea;

class GameContinueDialog : public DialogBase<GameContinueDialogContext> {
public:
    static constexpr float MaxCountDownTime = 8.0f;  // seconds of real time
    static constexpr double OpenFadeTime = 0.15;
    static constexpr double OpenScaleTime = 0.3;
    static constexpr double CloseButtonDelay = 1.8;  // after the view's scale-up
    static constexpr double CloseButtonScaleTime = 0.3;

    // Widgets, from the asset.
    engine::Ref<engine::Text> levelText, buttonText;
    engine::Ref<StarArea> starArea;
    engine::Ref<engine::Image> countDownImage;
    engine::Ref<engine::RectTransform> topContainer, buttonAreaContainer;
    engine::Ref<engine::Button> watchAdBtn, closeBtn;

    float countDownTime = MaxCountDownTime;
    bool isActive = false;
    bool isRewarded = false;
    bool isCancled = false;
    engine::Sequence sequence;  // the video button's pulse

    DialogType GetDialogType() const override { return DialogType::GameContinueDialog; }
    void OnOpen() override;
    void DoOpenAction() override;
    void Update() override;
    bool ShouldCloseOnEscape() override { return false; }
    void WillClose() override;

    void OnVideoButtonClicked();
    void OnCloseButtonClicked();
    void ShowHintAd();
    void UpdateVideoState(bool isLoaded);
    void VideoRewardHandler(AppEvent<>& evt);
    void VideoClosedHandler(AppEvent<>& evt);
    // Leaves for the result page with this page's context, with or without the solution sheet.
    void CloseAndContinue(bool showGameCenter);
    void PlayVideoButtonAnim(engine::Button* button);
    void StopVideoButtonAnim(engine::Button* button);

private:
    ButtonWiring buttons_;
    EventSubscriptions events_;
    engine::Sequence openAnim_;
    bool left_ = false;
};

}  // namespace tamblin
