#pragma once
// The welcome-back gift of a launch from the login-reward notification: claim the coins at once,
// or watch a video for them times the factor. Whichever comes first pays: the panel slides away,
// the coins fly to the counter and the dialog closes when they have landed. Closing it also claims.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/EventSubscriptions.h"
#include "game/economy/CoinRewards.h"
#include "game/economy/WelBackDialogContext.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class WelBackDialog : public DialogBase<WelBackDialogContext> {
public:
    static constexpr double ClaimDelay = 0.3;       // game time from the claim to the flight
    static constexpr double VideoDelay = 0.1;       // game time from the video's close to the flight
    static constexpr float PanelAwayY = -2000.0f;
    static constexpr double PanelAwayTime = 0.3;
    static constexpr double PanelHiddenAt = 0.5;
    static constexpr double CloseAfterLanding = 0.5;

    // Widgets, from the asset.
    engine::Ref<engine::Button> watchADButton, claimButton, closeButton;
    engine::Ref<engine::GameObject> watchADButtonLoading, coinAnimContainer, videoImage;
    engine::Ref<engine::Text> initCountText, countMultiple;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::RectTransform> target;

    // Gift state.
    int initReward = 0;
    int multiple = 1;
    bool hasReward = false;       // the video's reward arrived
    bool isRewarded = false;      // the claim was pressed
    bool isClickVideoBtn = false;
    bool shownWatchADLoading = false;
    bool isShowRewardAnim = false;
    CoinRewards rewards;  // willAddCoins and the running flight

    int willAddCoins() const { return rewards.pending(); }

    DialogType GetDialogType() const override { return DialogType::WelcomeBackDialog; }
    void OnOpen() override;
    void DoOpenAction() override { DoOpenActionTrans(); }
    void DoCloseAction() override { DoCloseActionFade(); }
    void OnEscapeClose() override;
    void WillClose() override;
    void OnDestroy() override;

    void OnClaimClicked();
    void OnWatchAdClicked();
    void OnCloseClicked();
    void OnVideoRewardHandler(AppEvent<>& evt);
    void OnVideoLoadedHandler(AppEvent<>& evt);
    void OnVideoClosedHandler(AppEvent<>& evt);
    // Starts the flight of `coin` after `time` seconds of game time.
    void DelayExcuteTask(float time, int coin);
    // Pays `coins` once per dialog: the panel slides away, the coins fly, the dialog closes.
    void PlayAnim(int coins);

private:
    void SetVideoReady(bool ready);

    ButtonWiring buttons_;
    EventSubscriptions events_;
};

}  // namespace tamblin
