/*
 * Shows progress and locks for the three difficulties and routes each button to its level list.
 * Start reads GameRecord once, so counts and locks are those of the moment the scene opened. The
 * guide hand depends on the shared flag Reg::IsShowDiffcultListGuide, which choosing normal
 * clears. Dispose releases the button listeners, while the hand's endless animation is stopped
 * separately in OnDestroy.
 */
#include "game/levels/DifficulityController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

// One pulse shrinks for 0.5 s, rests 0.2 s and grows for 0.5 s, 1.2 s in all.
constexpr float kGuideScale = 0.8f;
constexpr double kGuideScaleTime = 0.5;
constexpr double kGuidePause = 0.2;

void SetCount(const engine::Ref<engine::Text>& label, int passed, DifficulityType difficulity) {
    // A difficulty without a record shows a total of 0 instead of failing.
    GameLevelRecord* record = GameRecord::GetLevelRecordWithDifficulity(difficulity);
    if (label) label->text = fmt::format("{0}/{1}", passed, record ? record->MaxLevelCount : 0);
}

void Report(const char* action) {
    // Reporting is skipped when no platform layer is set; navigation doesn't depend on it.
    if (Reg::PlatformAPI) Reg::PlatformAPI->ReportEvent("diffcult", action, "");
}

}  // namespace

void DifficulityController::Start() {
    SceneBaseController::Start();
    SetCount(EasyText, GameRecord::GetEasyPassedCount(), DifficulityType::Easy);
    SetCount(NormalText, GameRecord::GetNormalPassedCount(), DifficulityType::Normal);
    SetCount(DifficulText, GameRecord::GetHardPassedCount(), DifficulityType::Hard);

    // Both flags are read before the buttons and locks are set, so a button and its lock can't
    // disagree.
    IsNormalUnlocked = GameRecord::IsDifficulityUnlocked(DifficulityType::Normal);
    IsHardUnlocked = GameRecord::IsDifficulityUnlocked(DifficulityType::Hard);
    if (EasyButton) EasyButton->interactable = true;
    if (NormalButton) NormalButton->interactable = IsNormalUnlocked;
    if (DifficultButton) DifficultButton->interactable = IsHardUnlocked;
    if (NormalLock) NormalLock->gameObject().SetActive(!IsNormalUnlocked);
    if (DifficultLock) DifficultLock->gameObject().SetActive(!IsHardUnlocked);

    // The id checks keep a repeated Start from subscribing twice, which would run a click's
    // handler twice.
    if (EasyButton && !easyListener_) easyListener_ = EasyButton->onClick.AddListener([this] { OnEasyClicked(); });
    if (NormalButton && !normalListener_) normalListener_ = NormalButton->onClick.AddListener([this] { OnNormalClicked(); });
    if (DifficultButton && !hardListener_) hardListener_ = DifficultButton->onClick.AddListener([this] { OnDifficultClicked(); });
    if (BackButton && !backListener_) backListener_ = BackButton->onClick.AddListener([this] { OnBackClicked(); });
    ShowGuideAnim();
}

void DifficulityController::Dispose() {
    if (EasyButton && easyListener_) EasyButton->onClick.RemoveListener(easyListener_);
    if (NormalButton && normalListener_) NormalButton->onClick.RemoveListener(normalListener_);
    if (DifficultButton && hardListener_) DifficultButton->onClick.RemoveListener(hardListener_);
    if (BackButton && backListener_) BackButton->onClick.RemoveListener(backListener_);
    // Zeroed ids let Dispose be called again, and let a later Start subscribe anew.
    easyListener_ = normalListener_ = hardListener_ = backListener_ = 0;
}

void DifficulityController::OnDestroy() {
    // Listeners go first, then the animation, which works on the guide image's transform and must
    // not outlive it.
    Dispose();
    StopGuideAnim();
}

void DifficulityController::OnEasyClicked() {
    SoundHelper::SceneTransition();
    SceneNavigator::GotoDiddiculityLevelList(DifficulityType::Easy);
    Report("easy");
}

void DifficulityController::OnNormalClicked() {
    SoundHelper::SceneTransition();
    // The player has followed the hint, so the hand stays hidden on the next visit unless the flag
    // is set again.
    Reg::IsShowDiffcultListGuide = false;
    SceneNavigator::GotoDiddiculityLevelList(DifficulityType::Normal);
    Report("normal");
}

void DifficulityController::OnDifficultClicked() {
    SoundHelper::SceneTransition();
    SceneNavigator::GotoDiddiculityLevelList(DifficulityType::Hard);
    Report("diff");
}

void DifficulityController::OnBackClicked() {
    SoundHelper::SceneTransition();
    SceneNavigator::GoHome(TransitionType::Flash);
}

void DifficulityController::ShowGuideAnim() {
    if (!NormalGuide) return;
    // The image is also switched off explicitly when no guide is due, whatever state the asset
    // left it in.
    bool show = Reg::IsShowDiffcultListGuide;
    NormalGuide->gameObject().SetActive(show);
    if (show) ShowGuideHandAnim(*NormalGuide);
}

void DifficulityController::ShowGuideHandAnim(engine::Image& image) {
    // Stops a pulse already running, so two sequences never drive the same scale.
    GuideHandAnim.Kill();
    engine::Transform& t = image.transform();
    GuideHandAnim = engine::MakeSequence(gameObject().world());
    // Ending at full scale lets the next loop begin without a jump.
    GuideHandAnim.Append(engine::TweenScale(t, kGuideScale, kGuideScaleTime))
        .AppendInterval(kGuidePause)
        .Append(engine::TweenScale(t, 1.0f, kGuideScaleTime))
        .SetLoops(-1)
        .SetUpdate(true);
}

void DifficulityController::StopGuideAnim() { GuideHandAnim.Kill(); }

}  // namespace tamblin
