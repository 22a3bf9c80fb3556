#pragma once
// The offer after a lost challenge round: for eight seconds the player may replay the same level
// in the same round by watching a video or paying 200 coins. Declining, letting the ring run out
// or closing the video without its reward leads to the run's result page, exactly once.
//
//   open (ring running) -> video asked (ring stopped) -> continued | result page
//                       -> continued by coins | declined or timed out -> result page

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/levels/ChallengeContinueDialogContext.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tamblin {

class ChallengeContinueDialog : public DialogBase<ChallengeContinueDialogContext> {
public:
    static constexpr float CountDownTime = 8.0f;
    static constexpr int ContinueCoins = 200;

    // Widgets, from the asset.
    engine::Ref<engine::Button> cancelBtn, watchBtn, coinBtn;
    engine::Ref<engine::Image> countDownImage;  // the ring; its fill runs from 1 to 0
    engine::Ref<engine::Text> roundText, CoinText;

    bool isRewarded = false;
    float startTime = 0.0f;  // real time when the dialog opened
    bool isCancled = false;  // the countdown has stopped for good
    bool isEnd = false;      // the result page has been handed over to
    engine::Sequence videoBtnAnim;

    DialogType GetDialogType() const override { return DialogType::ChallengeContinueDialog; }
    void OnOpen() override;
    void DoOpenAction() override;
    // The back key declines, as the close button does: the run goes on to its result page.
    void OnEscapeClose() override { CloseAndEnd(); }
    void WillClose() override;
    void OnDestroy() override;
    // The countdown, on real time.
    void Update() override;

    void OnCancelClicked();
    void OnCoinClicked();
    void OnWatchClicked();
    void AdCloseHandler(AppEvent<>& evt);
    void AdRewardedHandler(AppEvent<>& evt);
    // Closes this offer and opens the result page, once.
    void CloseAndEnd();
    void PlayVideoButtonAnim(engine::Button* button);
    void StopVideoButtonAnim() { videoBtnAnim.Kill(); }

private:
    void Subscribe(bool on);
    void Continue();

    ButtonWiring buttons_;
    bool subscribed_ = false;
};

}  // namespace tamblin
