#pragma once
// The page at the end of every level. A win records the result, pays coins for each star earned
// for the first time and, on some levels, offers a video that multiplies them (or, on chapter
// levels, a lucky box); a failure offers a small video reward. It carries the next, replay and
// level-list buttons, the solution-sheet buttons, the replay's play and share buttons, the
// challenge entry and the remove-ads purchase. Everything on it runs on real time.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/economy/CoinRewards.h"
#include "game/economy/LevelResultDialogContext.h"

namespace engine {
class Button;
class Image;
class ParticleBurst;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class StarArea;

class LevelResultDialog : public DialogBase<LevelResultDialogContext> {
public:
    static constexpr const char* RemoveAdsSku = "no_ads_4";
    static constexpr int SheetCoins = 200;
    static constexpr int FailedCoins = 20;

    // Coins for the stars of a run that were not stored before: `coins` pays star 1, 2 and 3.
    static int CoinsForNewStars(const std::array<int, 3>& coins, int storedStars, int stars);

    // Widgets, from the asset.
    engine::Ref<engine::RectTransform> target;  // where flying coins land
    engine::Ref<engine::Button> hintButton, gameCenterButton, removeAdButton, backButton, challengeButton;
    engine::Ref<engine::GameObject> hintNotice, coinAnimContainer, uploadVideoContainer;
    engine::Ref<engine::Button> playBackButton, shareVideoButton;
    engine::Ref<engine::Image> panelArea;
    engine::Ref<engine::RectTransform> navBarTransform, coinCountTransform;
    engine::Ref<engine::ParticleBurst> systemConfetti;
    engine::Ref<StarArea> starArea;
    engine::Ref<engine::Image> coinImage;
    // The win page.
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::RectTransform> rewardContainer, successButtonsContainer, successAdBtnContainer;
    engine::Ref<engine::Text> amountText, levelText, multiplierText;
    engine::Ref<engine::Button> nextLevelBtn, successGoLevelsBtn, successReplayBtn, successChapterBoxBtn, watchVideoBtn;
    engine::Ref<engine::GameObject> winVideoImage, watchVideoLoading;
    // The failure page.
    engine::Ref<engine::GameObject> failRewardPanel;
    engine::Ref<engine::RectTransform> failRewardContainer, failButtonsContainer;
    engine::Ref<engine::Text> failLevelText, failAmountText;
    engine::Ref<engine::Button> failReplayBtn, failGoLevelsBtn, failWatchVideoBtn;
    engine::Ref<engine::GameObject> failVideoImage, failWatchVideoLoading;

    // Page state.
    std::string Tag = "winpage";
    int failedCoins = FailedCoins;
    int doubleStartLevel = 0;
    bool isNormalAdLevel = false;
    bool isSpinAdLevel = false;
    int initCoins = 0;
    int multipleRewardedCoins = 0;
    bool isDoubleButtonClicked = false;
    bool isDoubleRewarded = false;
    bool isShowLuckySpin = false;
    bool shownWatchADLoading = false;
    CoinRewards rewards;  // willAddCoins and the running coin flights
    engine::Sequence videoBtnAnim;

    int willAddCoins() const { return rewards.pending(); }

    DialogType GetDialogType() const override { return DialogType::LevelResultDialog; }
    void OnOpen() override;
    void DoOpenAction() override;
    void OnEscapeClose() override { OnLevelListClicked(); }
    void WillClose() override;
    // A page whose scene unloads under it still adds the coins it showed.
    void OnDestroy() override;

    void OnNextLevelClicked();
    void OnRestartClicked();
    void OnLevelListClicked();
    void OnChallengeClicked();
    void OnHintClicked();
    void OnHintClicked3();
    void OnDoubleBtnClicked();
    void OnBoxAdClicked();
    void OnRemoveAdClicked();
    void OnUploadClicked();
    void OnPlayVideoClicked();

    void DoubleVideoClosedHandler(AppEvent<>& evt);
    void DoubleVideoLoadHandler(AppEvent<>& evt);
    void DoubleVideoRewardedHandler(AppEvent<>& evt);
    void OnPaySuccessHandler(AppEvent<std::string>& evt);
    void OnPayFailedHandler(AppEvent<std::string>& evt);
    void UploadVideoSuccess(AppEvent<>& evt);

    // Flies `coins` of the granted ones to the coin counter; `then` runs 1 s after the start.
    void AddCoins(int coins, std::function<void()> then = {});
    void UpdateDoubleVideoState(bool isLoaded);
    void PlayAdButtonAnim(engine::Button* button);
    void StopVideoButtonAnim() { videoBtnAnim.Kill(); }

private:
    bool IsWin() const { return dialogContext && dialogContext->IsWin; }
    int Level() const { return dialogContext ? dialogContext->Level : 0; }
    std::string WinFlag() const { return IsWin() ? "1" : "0"; }
    void SetViewStatus();
    void SetClickListeners();
    void CaluateWinCoinByStar();
    void SetWinAdButtonStatus();
    void SetRemoveAdstatus();
    void SetHintStatus();
    void PlayOpenAnimm();
    void AddShareVideoAnim(engine::Sequence& s);
    void AddChallengeEntryAnim(engine::Sequence* s);
    void AddHintAnim(engine::Sequence& s);
    void AddRemoveAdBtnAnim(engine::Sequence& s);
    void ShowConfettiAnim();
    // Once the star coins are in, draws the eye to the first offer on the page. The coin counter
    // stays in sight all along: later coins (the video's, the lucky spin's) fly to it too.
    void PulseOfferButton();
    void ShowSheet();
    // The chapter box's prize: a spin of the wheel on the star coins, paid through this page's flight.
    void ShowLuckySpin();
    void Subscribe(bool on);
    void Leave();

    ButtonWiring buttons_;
    engine::Sequence openAnim_;
    bool subscribed_ = false;
};

}  // namespace tamblin
