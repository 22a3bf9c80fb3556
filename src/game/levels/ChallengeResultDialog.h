#pragma once
// The end of a challenge run: the round reached and the coins the run earned (passing round k
// earns k + 4), flown to the balance; a video that pays five times as much once more; a new run
// from round 1, or home. Every coin shown is paid exactly once, by its flight or on closing.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/economy/CoinRewards.h"
#include "game/levels/ChallengeResultDialogContext.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class ChallengeResultDialog : public DialogBase<ChallengeResultDialogContext> {
public:
    static constexpr int Multiplier = 5;

    // Coins for a run that reached `round`: 0 for round 1, then 5, 11, 18, ...
    static int CoinsForRound(int round);

    // Widgets, from the asset.
    engine::Ref<engine::Button> homeBtn, restartBtn, watchVideoBtn;
    engine::Ref<engine::Text> coinCountText, levelText, multiplierText;
    engine::Ref<engine::Image> coinImage;                 // one flying coin, cloned
    engine::Ref<engine::GameObject> coinAnimContainer;    // the flying coins' parent
    engine::Ref<engine::RectTransform> target;            // where they land

    int multipleRewardedCoins = 0;
    bool isRewarded = false;
    CoinRewards rewards;  // willAddCoins and the running flights

    int willAddCoins() const { return rewards.pending(); }

    DialogType GetDialogType() const override { return DialogType::ChallengeResultDialog; }
    void OnOpen() override;
    void DoOpenAction() override;
    void OnEscapeClose() override;
    void WillClose() override;
    // A page whose scene unloads under it still pays the coins it showed.
    void OnDestroy() override;

    void OnHomeClicked();
    void OnRestartClicked();
    void OnWatchClicked();
    void AdCloseHandler(AppEvent<>& evt);
    void AdRewardedHandler(AppEvent<>& evt);
    // Closes the page and starts a new run.
    void CloseAndEnd();
    // Flies `coins` of the pending ones to the balance.
    void PlayAnim(int coins);

private:
    int Level() const { return dialogContext ? dialogContext->Level : 0; }
    bool WatchShown() const;
    void Subscribe(bool on);
    void LeaveHome();

    ButtonWiring buttons_;
    bool subscribed_ = false;
    bool leaving_ = false;
};

}  // namespace tamblin
