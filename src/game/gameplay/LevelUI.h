#pragma once
// The interface over a normal level: the title, the ink bar with its star marks, the pause,
// restart, hint and record buttons and the two guide overlays. It turns the drawn length into ink,
// charges the painter and rates the attempt. The level controller sets it up, feeds it the drawn
// length and disposes it when the level is left.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/dialogs/ButtonWiring.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tamblin {

class StarProgressBar;

class LevelUI final : public engine::Component {
public:
    engine::Ref<engine::Button> pauseButton;    // raises GamePause; optional
    engine::Ref<engine::Button> restartButton;  // raises Restart; optional; has its own canvas for the ink guide
    engine::Ref<StarProgressBar> starProgressBar;
    std::string hintIconAd;  // hint button faces: paid by video or by coins, normal and bright
    std::string hintIconAdbright;
    std::string hintIconCoin;
    std::string hintIconCoinbright;
    engine::Ref<engine::GameObject> levelInfoBg;  // background of the title; its canvas group fades
    engine::Ref<engine::Text> levelinfoText;
    engine::Ref<engine::Image> guideHand;  // inside the hint guide, pointing at the hint button
    engine::Ref<engine::Button> recordOnButton;   // shown while recording is on
    engine::Ref<engine::Button> recordOffButton;  // shown while recording is off
    engine::Ref<engine::Button> hintButton;       // has its own canvas, to draw above the guide mask
    engine::Ref<engine::GameObject> hintGuideMask;
    engine::Ref<engine::GameObject> inkGuideMask;

    bool isHintButtonClicked = false;  // pressed in this attempt
    int currentStars = 0;              // rating of the attempt so far, 1 to 3
    int levelOrder = 0;
    bool isHintByAd = false;             // hints are paid with a video rather than coins
    engine::Sequence videoBtnAnim;       // the hint button's nudge, while it runs
    engine::Sequence GuideHandAnim;      // the guide hand's pulse, while it runs

    bool IsHintGuideShowing() const { return isHintGuideShowing_; }
    bool IsInkGuideShowing() const { return isInkGuideShowing_; }
    // The level's ink budget in ink units: its last star threshold.
    int MaxInkVolume() const { return maxInkVolume_; }

    void SetupUIElements(int levelID, int levelOrder, bool isTutorialLevel);
    // `lineLength` is the level's total drawn length in world units.
    void OnLineLengthChanged(float lineLength);

    void ShowOrHideHintGuide(bool show);
    void ShowOrHideInkGuide(bool show);
    void StartHintAnim();
    void StopHintAnim();
    void ShowGuideHandAnim();
    void HintBlink(bool isBright);
    void ShowLevelTextAnim();
    void Dispose();

    void OnPauseClicked();
    void OnRestartClicked();
    void OnHintBtnClicked();
    void OnRecordOnClick();
    void OnRecordOffClick();

private:
    void ShowRecordButtons(bool recording);
    void DrawAbove(const engine::Ref<engine::Button>& button, bool above);

    bool isHintGuideShowing_ = false;
    bool isInkGuideShowing_ = false;
    int maxInkVolume_ = 0;
    engine::Sequence titleFade_;
    ButtonWiring buttons_;
};

}  // namespace tamblin
