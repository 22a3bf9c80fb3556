#pragma once
// The controller of a normal level scene: runs one attempt from the first line to the outcome. It
// sets up the level's interface, the painter and the ink budget, lets the player draw while
// nothing is in the way, keeps the attempt's record, reacts to the ball's outcome and, after a
// short pause in game time, hands over to the result page or the more-solutions page. It also
// hosts the level's hint buttons' steps, the rating prompts, the back key, the replay recording
// of the attempt and the screenshot of a win.
//
//   started (interactable) -> playing -> frozen (outcome known) -> page shown -> disposed

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/AppEvent.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/DialogType.h"
#include "game/levels/GameLevelRecordItem.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace tamblin {

class LevelUI;

class GameController final : public SceneBaseController {
public:
    static constexpr const char* PREF_KEY_FIRST_OPEN_L16 = kFirstOpenL16Key;
    static constexpr const char* PREF_KEY_FIRST_OPEN_L51 = kFirstOpenL51Key;
    // Price of a hint paid with coins, and the balance below which a video is preloaded instead.
    static constexpr int HintCoins = 200;
    // Game time from the outcome to its page.
    static constexpr float WinPageDelay = 1.0f;
    static constexpr float FailPageDelay = 0.3f;
    // Drawing is held this long around a rating prompt.
    static constexpr float RatePromptDelay = 0.3f;
    static constexpr float GuideFadeTime = 1.0f;
    static constexpr float HintTickerOff = std::numeric_limits<float>::lowest();

    // Authored in the level.
    std::vector<engine::Ref<engine::Rigidbody2D>> rigid2Wakeup;  // held still until the first line is finished
    engine::Ref<LevelUI> levelUI;                                // required
    engine::Ref<engine::GameObject> guideObject;                 // tutorial overlay; optional
    engine::Ref<engine::GameObject> guideText;                   // tutorial text; optional

    int currentLevel = 0;    // level order
    int currentLevelId = 0;  // level id
    bool _isFreeze = false;  // the outcome is known: no restart, no more play time
    bool isWin = false;
    bool recordFinished = false;  // a replay of this attempt was recorded to its end
    bool recordCancled = false;   // the replay recording of this attempt was cancelled
    engine::RoutineHandle stopRecordTask;  // the pending automatic stop of the recording, if any
    bool isHintVideoRewarded = false;
    bool hasDialogPoped = false;
    std::optional<GameLevelRecordItem> currentRecordItem;
    bool isInteractable = false;  // the player may draw
    bool isHintAnim = false;      // the hint button's nudge runs
    float hintTicker = 0.0f;      // seconds toward the delayed nudge; negative when over or off
    int currentHintClicks = 0;    // lifetime hint presses when this attempt started
    bool isTutorialLevel = false;
    bool isNoInked = false;  // the player has been told once that the ink is gone

    // Registers with the scene manager, fits the camera, subscribes every handler.
    void Initialize() override;
    // Longest replay, in seconds of game time.
    static constexpr long RecordSeconds = 60;
    // A win's screenshot shows the play area every level keeps to, world y from -6.2 to 5.6,
    // across the screen: the part the level lists' thumbnails show.
    static constexpr float ScreenshotWorldBottom = -6.2f;
    static constexpr float ScreenshotWorldTop = 5.6f;
    // Game time from the win to the screenshot.
    static constexpr float ScreenshotDelay = 0.2f;

    // The start of an attempt.
    void Start() override;
    // Steps the painter and the attempt's clock while the player may draw; then the back key.
    void Update() override;
    // Dialogs first, then the hint guide, the ink guide, and last the pause dialog.
    void OnEscape() override;
    // Leaving the level, whatever the way out: logs the ink of an attempt not won, unsubscribes,
    // lets the interface go and puts the time scale back to 1. Runs once; a controller destroyed
    // without it (its scene went away under it) runs it then.
    void Dispose() override;
    void OnDestroy() override;

    void OnGamePauseHandler(AppEvent<>& evt);
    void OnRestartHandler(AppEvent<>& evt);
    void OnUsingHintHandler(AppEvent<bool>& evt);
    void OnGameOverHandler(AppEvent<bool>& evt);
    void OnBallWakeUpHandler(AppEvent<>& evt);
    void OnGravityChangeHandler(AppEvent<float>& evt);
    void OnStartRecordHandler(AppEvent<>& evt);
    void OnLineLengthChangedHandler(AppEvent<float>& evt);
    void OnLineCountChangedHandler(AppEvent<int>& evt);
    void HintVideoClosedHandler(AppEvent<>& evt);
    void HintVideoLoadedHandler(AppEvent<>& evt);
    void HintVideoRewardHandler(AppEvent<>& evt);
    void OnDialogOpenedHandler(AppEvent<DialogType>& evt);
    void OnDialogClearedHandler(AppEvent<>& evt);
    void OnDrawNoInkHandler(AppEvent<>& evt);

    void InitUI();
    // The ball wears the skin in use from the shop.
    void SetUsingBallSkin();
    void ShowRateGuide();
    void LoadAd();
    void TryShowUserGuide();
    void OnHandleNotification();
    // Reloads the level unless the outcome is known.
    void Restart();
    void ShowWinPage(int inkVolumeUsed, int starCount);
    void ShowMoreSolutionDialog(int inkVolumeUsed, int starCount);
    void UseHintFree();
    void UseHintByAd(bool isByAd);
    void UseHintByCoin();
    void UpdateHintBtnStatus(bool isLoaded);

    // Replay recording of the attempt, while the recording switch (Reg::videoRecordStatus) is on.
    void StopRecord();
    void CancleRecord();
    // The recorder finished its file: it becomes the replay, or is let go.
    void OnReplay(const std::string& path);
    // Stops the recording after `timeDelay` seconds of game time.
    void StopRecordDelayTask(long timeDelay);
    // Saves the screen as the level's screenshot, over the next frames.
    void Screenshot(bool isWin);

private:
    template <class E>
    using Handler = void (GameController::*)(E&);
    // Adds (or, with `subscribe` false, removes) every handler of the level.
    void Subscriptions(bool subscribe);
    template <class E>
    void Subscription(bool subscribe, AppEventType type, Handler<E> handler);

    void SetPainterBands();
    void ShowDifficultyGuide();
    void StartHintNudges();
    void AdvanceHintTicker(float deltaTime);
    void ChangeLineLengthBy(float length);
    void ShowOutcomePage(int inkVolumeUsed, int starCount, bool canShowMoreSolution);
    // The page after the outcome cannot be opened: the level is left for the level list, keeping
    // what a win earned.
    void LeaveForLevelList();
    void OpenSolutionSheet();
    void AskForRating(const char* prefKey);
    void FadeOut(engine::Ref<engine::GameObject>& object);
    void StartRecord();
    // A recording still running is cancelled whatever the switch says: none outlives its level.
    void CancelRunningRecord();
    void DropStopRecordTask();
    engine::Routine TakeScreenshot(bool isWin, int levelId);

    bool disposed_ = false;
    float hintDelay_ = 0.0f;
    // The frame of the last out-of-ink report: a finger held on an empty bar is told once.
    uint64_t lastNoInkFrame_ = 0;
};

}  // namespace tamblin
