#pragma once
// The controller of every challenge scene: one round of a challenge run. Ink is unlimited; a win
// moves on to the next round after a short pause, a loss (or the restart button) offers a
// continue or ends the run on the result page, and the back key leaves the run.
//
//   playing -> won (pause, next round) | lost -> continue offer or result page

#include <vector>

#include "engine/core/Object.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/DialogType.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace tamblin {

class ChallengeHUD;

class ChallengeController final : public SceneBaseController {
public:
    // Game time from a won round to the next one.
    static constexpr float NextRoundDelay = 2.85f;
    static constexpr float GuideFadeTime = 1.0f;
    // Continues a run may buy, never in round 1.
    static constexpr int MaxContinues = 3;

    // The running challenge controller, or null.
    static ChallengeController* Instance() { return instance_; }

    // Authored in the level.
    std::vector<engine::Ref<engine::Rigidbody2D>> rigid2Wakeup;  // held still until the first line is finished
    engine::Ref<ChallengeHUD> hud;
    engine::Ref<engine::GameObject> guideObject;  // shown until the ball wakes; optional

    int currentRound = 0;
    bool hasDialogPoped = false;
    bool isWin = false;

    void Initialize() override;
    void Start() override;
    // Steps the painter while no dialog is open; then the back key.
    void Update() override;
    // Round 1 goes home; a later round ends the run on the result page.
    void GoBack() override;
    void Dispose() override;
    void OnDestroy() override;

    void OnGoBackHandler(AppEvent<>& evt);
    void OnRestartHandler(AppEvent<>& evt);
    void OnGameOverHandler(AppEvent<bool>& evt);
    void OnBallWakeUpHandler(AppEvent<>& evt);
    void OnGravityChangeHandler(AppEvent<float>& evt);
    void OnDialogOpenedHandler(AppEvent<DialogType>& evt);
    void OnDialogClearedHandler(AppEvent<>& evt);

    // The round is lost: a continue offer when the run may still buy one, else the result page.
    void GameDie();

private:
    void Subscriptions(bool subscribe);
    void SetPainterBands();
    void NextRound();
    void ShowResult();

    static inline ChallengeController* instance_ = nullptr;
    bool roundOver_ = false;  // won, lost or given up: the round takes no second outcome
    bool disposed_ = false;
};

}  // namespace tamblin
