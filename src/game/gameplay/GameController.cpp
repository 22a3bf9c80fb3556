/*
 * Runs one attempt at a level, from its setup to the page that follows it. Start fixes the level,
 * opens a fresh record and decides which guides, prompts and nudges appear; Update then drives the
 * painter and the attempt's time while nothing covers the level. Events from the painter, the ball
 * and the dialogs come in through one subscription list, and the first game-over event freezes the
 * attempt, stores its results and schedules the outcome page. Replay recording runs beside this,
 * its file being kept or deleted in OnReplay. Dispose ends all of it.
 */
#include "game/gameplay/GameController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/FileUtil.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/core/Timer.h"
#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DiffcultGuideDialogContext.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/ConfigController.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/GameContinueDialogContext.h"
#include "game/economy/HintByCoinDialogContext.h"
#include "game/economy/HintReminderDialogContext.h"
#include "game/economy/LevelResultDialogContext.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/LevelInkData.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/mechanisms/ResizeCamera.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/ReplayRecorder.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/ScreenshotManager.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr int kDifficultyGuideLevel = 21;  // the level order where difficulty mode points at its lists
constexpr int kFirstRatingLevel = 16;
constexpr int kSecondRatingLevel = 51;

// Fills the fields that both outcome pages share. A loss is passed on with 0 stars, so callers can
// hand over the stars on display without looking at the outcome.
template <class Context>
std::shared_ptr<Context> ResultContext(int level, bool isWin, int inkVolumeUsed, int starCount, bool recorded) {
    auto context = std::make_shared<Context>();
    context->Level = level;
    context->IsWin = isWin;
    context->InkVolumeUsed = static_cast<float>(inkVolumeUsed);
    context->Star = isWin ? starCount : 0;
    context->IsVideoRecorded = recorded;
    return context;
}

// Screen pixels of a band of the level interface: its height in canvas units scaled to the screen.
float BandHeight(const engine::GameObject& ui, const char* childName, const engine::CanvasScaler* scaler) {
    const engine::GameObject* band = ui.FindChild(childName);
    const auto* rect = band ? band->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !scaler || scaler->referenceResolution.y <= 0.0f) return 0.0f;
    // A band 100 units high, with a reference height of 1280 on a screen of 1920 pixels, takes 150
    // pixels. A missing band, a missing scaler or a reference height of 0 has already returned 0,
    // which also avoids the division by zero.
    return rect->rect().height * static_cast<float>(engine::Screen::height()) / scaler->referenceResolution.y;
}

// Stacks a dialog over the level; false, logged, when it cannot be opened (its asset is missing).
bool Open(DialogType type, std::shared_ptr<DialogContext> context = nullptr) {
    if (DialogManager::Instance().ShowDialog(type, std::move(context), DialogShowOption::STACK)) return true;
    engine::Log::Error("Dialog '{0}' cannot be opened", DialogTypeName(type));
    return false;
}

void HideButton(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject().SetActive(false);
}

}  // namespace

// The listener is built from this object and the handler in both directions, so removing names the
// same pair as adding did.
template <class E>
void GameController::Subscription(bool subscribe, AppEventType type, Handler<E> handler) {
    Reg::EventDispatcher.SetEventListener(subscribe, type, AppEventListener<E>(this, handler));
}

// One list for adding and removing, so what Initialize subscribes is what Dispose takes back. The
// type argument has to match the data the event is sent with; GAME_OVER, for one, is sent with a
// bool by the ball.
void GameController::Subscriptions(bool subscribe) {
    using T = AppEventType;
    using Plain = AppEvent<>;
    Subscription<Plain>(subscribe, T::GamePause, &GameController::OnGamePauseHandler);
    Subscription<Plain>(subscribe, T::Restart, &GameController::OnRestartHandler);
    Subscription<AppEvent<bool>>(subscribe, T::UsingHint, &GameController::OnUsingHintHandler);
    Subscription<AppEvent<bool>>(subscribe, T::GAME_OVER, &GameController::OnGameOverHandler);
    Subscription<Plain>(subscribe, T::WAKE_UP_BALL, &GameController::OnBallWakeUpHandler);
    Subscription<AppEvent<float>>(subscribe, T::GRAVITY_ZONE, &GameController::OnGravityChangeHandler);
    Subscription<Plain>(subscribe, T::StartRecord, &GameController::OnStartRecordHandler);
    Subscription<AppEvent<float>>(subscribe, T::LineLengthChanged, &GameController::OnLineLengthChangedHandler);
    Subscription<AppEvent<int>>(subscribe, T::LineCountChanged, &GameController::OnLineCountChangedHandler);
    Subscription<Plain>(subscribe, T::HintVideoClosed, &GameController::HintVideoClosedHandler);
    Subscription<Plain>(subscribe, T::HintVideoLoaded, &GameController::HintVideoLoadedHandler);
    Subscription<Plain>(subscribe, T::HintVideoRewarded, &GameController::HintVideoRewardHandler);
    Subscription<AppEvent<DialogType>>(subscribe, T::DialogOpened, &GameController::OnDialogOpenedHandler);
    Subscription<Plain>(subscribe, T::DialogCleared, &GameController::OnDialogClearedHandler);
    Subscription<Plain>(subscribe, T::DrawWhenNoInk, &GameController::OnDrawNoInkHandler);
}

// ---- Start of an attempt

void GameController::Initialize() {
    SceneBaseController::Initialize();
    ResizeCamera::FitMainCamera(gameObject().world());
    // Taken here because FadeOut later empties guideObject; asking the reference after the ball
    // has woken would turn a tutorial into an ordinary level.
    isTutorialLevel = static_cast<bool>(guideObject);
    Subscriptions(true);
}


void GameController::Start() {
    SceneBaseController::Start();
    hasDialogPoped = false;
    isInteractable = true;
    // The count at the start of the attempt. AdvanceHintTicker compares against it to see whether
    // a hint was used since.
    currentHintClicks = UserStrategy::HintClicks();
    hintTicker = 0.0f;
    hintDelay_ = static_cast<float>(ConfigController::GetHintDelayTime());
    if (Ball* ball = Ball::Instance()) ball->Initialize(false);

    currentLevel = GameRecord::CurrentLevel();
    currentLevelId = GameRecord::GetRealLevelId(currentLevel);
    // Recorded on entering, so an attempt that is left halfway is included too. A win or the use
    // of a hint resets the count.
    GameRecord::RecordFailLevel(currentLevel);
    // The record begins at three stars; a win overwrites them with the stars the interface shows.
    currentRecordItem = GameLevelRecordItem{.levelID = currentLevelId, .stars = 3};

    if (levelUI) {
        levelUI->SetupUIElements(currentLevelId, GameRecord::CurrentLevel(), isTutorialLevel);
        if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) {
            // The ink limit applies only in its mode; otherwise the painter gets the value for
            // unlimited ink.
            painter->Initialize(UserStrategy::IsInInkLimitMode() ? levelUI->MaxInkVolume() : PhysicsLinePainter::kUnlimitedInk);
        }
        SetPainterBands();
    } else {
        engine::Log::Error("Level {0} has no level interface", currentLevelId);
    }
    InitUI();
    ShowDifficultyGuide();
    analytics::Track("gamepage", "enter");
}

// Needs levelUI to be set, as it is dereferenced without a test; Start calls this inside its own
// check.
void GameController::SetPainterBands() {
    PhysicsLinePainter* painter = PhysicsLinePainter::Instance();
    if (!painter) return;
    const engine::GameObject& ui = levelUI->gameObject();
    const auto* scaler = ui.GetComponentInParent<engine::CanvasScaler>();
    painter->NavBarHeight = BandHeight(ui, "NavBar", scaler);
    painter->BottomHeight = BandHeight(ui, "Bottom", scaler);
}

void GameController::ShowDifficultyGuide() {
    // The level is compared first, so the platform is asked for the mode only on this level.
    if (currentLevel != kDifficultyGuideLevel || !UserStrategy::IsInDifficultyMode()) return;
    if (CPlayerPrefs::GetInt(PrefKeys::IF_NORMAL_LEVELS_GUIDED, 0) != 1 && UserStrategy::IsShowDifficultyGuide()) {
        auto context = std::make_shared<DiffcultGuideDialogContext>();
        // Captures nothing, so the answer can arrive without relying on this controller still
        // being there.
        context->Callback = [](bool confirmed) {
            if (!confirmed) return;
            Reg::IsShowDiffcultListGuide = true;
            SceneNavigator::GotoDifficulityList(TransitionType::Flash);
        };
        Open(DialogType::DiffcultGuideDialog, context);
    }
    // Sent whether or not the guide was offered, with the hint clicks and the early retries that
    // the decision rests on.
    analytics::Report("tem2", std::to_string(UserStrategy::HintClicks()),
                      std::to_string(CPlayerPrefs::GetInt(PrefKeys::ALL_RETRY_COUNT_20, 0)));
}

void GameController::InitUI() {
    SetUsingBallSkin();
    ShowRateGuide();
    LoadAd();
    TryShowUserGuide();
    analytics::ReportRealTime("level_enter", GameRecord::GetLevelName(currentLevel), "");
    OnHandleNotification();
    StartHintNudges();
    Reg::lastPlayLevel = currentLevel;
}

void GameController::SetUsingBallSkin() {
    if (Ball* ball = Ball::Instance()) ball->WearSkinInUse();
}

void GameController::ShowRateGuide() {
    if (currentLevel == kFirstRatingLevel) AskForRating(PREF_KEY_FIRST_OPEN_L16);
    if (currentLevel == kSecondRatingLevel) AskForRating(PREF_KEY_FIRST_OPEN_L51);
}

void GameController::AskForRating(const char* prefKey) {
    if (CPlayerPrefs::GetInt(prefKey, 0) > 0) return;
    // Stored before the prompt is shown, so each of the two levels asks at most once, even if the
    // player leaves during the delay.
    CPlayerPrefs::SetInt(prefKey, 1);
    if (Reg::PlatformAPI) Reg::PlatformAPI->RecordGameWinForRating();
    isInteractable = false;
    Timer::Schedule(
        RatePromptDelay,
        [this] {
            if (Reg::PlatformAPI) Reg::PlatformAPI->ShowRatingIfNecessary();
            // Drawing was locked for the delay. It is given back only if the attempt has not ended
            // meanwhile; a plain true would unlock a finished level.
            isInteractable = !_isFreeze;
            analytics::Track("gamepage", "rateshow");
        },
        engine::Ref<engine::Component>(this));
}

void GameController::LoadAd() {
    const AppHintRewardAd& hint = AppHintRewardAd::Hint();
    const bool paidByCoins = ConfigController::GetHintConsumeType() == 2;
    // Where hints are paid with coins, a video is fetched only for a player who cannot afford one,
    // since it is then the fallback.
    if (!hint.IsLoaded() && (!paidByCoins || CurrencyManager::CoinCount() < HintCoins)) hint.LoadAd();

    const AppHintRewardAd& continuePage = AppHintRewardAd::GameContinue();
    if (GameRecord::GetDisplayLevel(currentLevel) >= UserStrategy::GetContinuePageStartShowLevel() && !continuePage.IsLoaded()) {
        continuePage.LoadAd();
    }
    const AppHintRewardAd& resultPage = AppHintRewardAd::Double();
    // Fetching starts two levels ahead to give the video time to load: with a start level of 10 it
    // begins at level 8.
    if (currentLevel >= ConfigController::GetWinPageRewardedStartLevel() - 2 && !resultPage.IsLoaded()) resultPage.LoadAd();
}

void GameController::TryShowUserGuide() {
    if (guideObject) guideObject->SetActive(true);
    if (guideText) guideText->SetActive(true);
}

// Reacts to the notification the game was opened from. The flags live in Reg and outlast this
// level, so each kind is handled once and not again on every level entered. The hint video comes
// first and ends the method; the three-star sheet opens on the level the platform recommends, not
// on the current one.
void GameController::OnHandleNotification() {
    IPlatformAPI* platform = Reg::PlatformAPI.get();
    if (!platform) return;
    auto showSheet = [platform](int level) {
        platform->ShowGameCenter(true, level, false,
                                 ImageUtil::GetScreenshotFilePath(Reg::isWin, GameRecord::GetRealLevelId(level)),
                                 ImageUtil::GetVideoFilePath(), "0");
    };
    if (!Reg::isFromHintNotify && platform->IsFromHintVideoNotify()) {
        Reg::isFromHintNotify = true;
        showSheet(GameRecord::CurrentLevel());
        return;
    }
    if (!Reg::isFromGamePlayNotify && platform->IsFromThreestarNotify()) {
        Reg::isFromGamePlayNotify = true;
        showSheet(platform->GetRecommendLevel());
    }
    if (!Reg::isFromPlayAgainNotify && platform->IsFromPlayAgainNotify()) Reg::isFromPlayAgainNotify = true;
}

void GameController::StartHintNudges() {
    if (!levelUI) return;
    // The guide takes precedence over the plain nudge and is marked as shown at once, so it does
    // not return on the next attempt.
    if (UserStrategy::ShouldShowHintGuide(currentLevelId)) {
        UserStrategy::HintGuideShown(true);
        levelUI->ShowOrHideHintGuide(true);
        isHintAnim = true;
        levelUI->StartHintAnim();
        return;
    }
    levelUI->ShowOrHideHintGuide(false);
    // More than 3 recorded failures are needed, so the fourth is the first to start the animation.
    // Tutorials and levels where the challenge prompt is due are left out, so that two pointers do
    // not compete.
    isHintAnim = !isTutorialLevel && !UserStrategy::ShouldShowChallengeModeGuide() && GameRecord::CurrentLevelFailCount() > 3;
    if (isHintAnim) levelUI->StartHintAnim();
}

// ---- Every frame

void GameController::Update() {
    PhysicsLinePainter* painter = PhysicsLinePainter::Instance();
    const bool guideShowing = levelUI && (levelUI->IsHintGuideShowing() || levelUI->IsInkGuideShowing());
    // Drawing and timing share this condition, so time spent under a dialog, a guide or the rating
    // delay is not added to costTime.
    if (isInteractable && !hasDialogPoped && !guideShowing && painter) {
        painter->Step();
        if (!_isFreeze) {
            const auto deltaTime = static_cast<float>(gameObject().world().clock().deltaTime());
            if (currentRecordItem) currentRecordItem->costTime += deltaTime;
            AdvanceHintTicker(deltaTime);
        }
    }
    SceneBaseController::Update();
}

void GameController::AdvanceHintTicker(float deltaTime) {
    // Only a player who has used hints before, and not yet in this level, is nudged.
    if (hintTicker < 0.0f || currentHintClicks <= 0 || UserStrategy::HintClicks() != currentHintClicks) return;
    // Adds up playing time until the configured delay is reached. With a delay of 10 seconds, 9.99
    // waits for another frame and 10 nudges. A negative ticker is off, so there is at most one
    // nudge per attempt.
    hintTicker += deltaTime;
    if (hintTicker < hintDelay_) return;
    hintTicker = HintTickerOff;
    // The ticker is spent even when the animation already runs, so it is not started a second
    // time.
    if (isHintAnim) return;
    isHintAnim = true;
    if (levelUI) levelUI->StartHintAnim();
}

// ---- Drawing

void GameController::OnLineLengthChangedHandler(AppEvent<float>& evt) { ChangeLineLengthBy(evt.Data); }

// Takes a change in length, not a total. The sum is kept in the record, and the interface is given
// the sum.
void GameController::ChangeLineLengthBy(float length) {
    if (!currentRecordItem) return;
    currentRecordItem->lineLength += length;
    if (levelUI) levelUI->OnLineLengthChanged(currentRecordItem->lineLength);
}

void GameController::OnLineCountChangedHandler(AppEvent<int>& evt) {
    if (currentRecordItem) currentRecordItem->lineCount += evt.Data;
}

// Ends the nudging for this attempt, whether or not a recording really starts: StartRecord has
// conditions of its own, while the animation and the ticker stop in either case.
void GameController::OnStartRecordHandler(AppEvent<>& /*evt*/) {
    isHintAnim = false;
    hintTicker = HintTickerOff;
    if (levelUI) levelUI->StopHintAnim();
    StartRecord();
}

void GameController::OnBallWakeUpHandler(AppEvent<>& /*evt*/) {
    FadeOut(guideObject);
    FadeOut(guideText);
    Ball* ball = Ball::Instance();
    // The ball is only woken and keeps its gravity scale; the other listed bodies below are also
    // set to a scale of 1, so they begin to fall with it.
    if (ball && ball->ballRigidbody) ball->ballRigidbody->WakeUp();
    for (const auto& body : rigid2Wakeup) {
        if (!body) continue;
        body->WakeUp();
        body->SetGravityScale(1.0f);
    }
}

void GameController::FadeOut(engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
        engine::TweenFade(*group, 0.0f, GuideFadeTime);
    } else {
        object->SetActive(false);
    }
    // Drops the reference only, not the object, so a later wake-up does not start the fade again.
    object.reset();
}

void GameController::OnGravityChangeHandler(AppEvent<float>& evt) {
    const float sign = evt.Data < 0.0f ? -1.0f : 1.0f;
    for (const auto& body : rigid2Wakeup) {
        // The size of the scale is kept and only its direction is set. From 1, a value of -0.5
        // gives -1 and a second -0.5 still gives -1; multiplying by the sign without the absolute
        // value would flip it back.
        if (body) body->SetGravityScale(std::abs(body->gravityScale()) * sign);
    }
}

void GameController::OnDrawNoInkHandler(AppEvent<>& /*evt*/) {
    // The painter reports every frame a finger stays down on an empty bar; one press is one report.
    const uint64_t frame = gameObject().world().clock().frameCount();
    // Reports at frames 100 and 101 belong to one press, one at frame 105 starts a new press. The
    // value 0 stands for no report yet. The frame is stored before returning, so a long press
    // keeps extending itself.
    const bool samePress = lastNoInkFrame_ != 0 && frame == lastNoInkFrame_ + 1;
    lastNoInkFrame_ = frame;
    if (samePress) return;
    if (UserStrategy::ShouldShowInkGuide()) {
        if (levelUI) levelUI->ShowOrHideInkGuide(true);
        UserStrategy::SetInkGuideShown();
    }
    // The first press without ink goes to the statistics, and from the second on the player gets
    // the message instead.
    if (isNoInked) {
        if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid("Ink is used up, please retry!");
    } else {
        analytics::Report("ink", "out2", std::to_string(GameRecord::GetDisplayLevel(currentLevel)));
    }
    isNoInked = true;
}

// ---- Dialogs and time

void GameController::OnDialogOpenedHandler(AppEvent<DialogType>& /*evt*/) {
    // Stops game time under the dialog. The flag is needed as well, because Update calls the
    // painter itself, whatever the time scale.
    gameObject().world().clock().SetTimeScale(0.0);
    hasDialogPoped = true;
}

void GameController::OnDialogClearedHandler(AppEvent<>& /*evt*/) {
    gameObject().world().clock().SetTimeScale(1.0);
    hasDialogPoped = false;
}

void GameController::OnGamePauseHandler(AppEvent<>& /*evt*/) {
    Open(DialogType::GamePauseDialog);
}

// Closes what lies on top, one thing per press: a dialog, then the hint guide, then the ink guide;
// with none of these it opens the pause dialog. During a scene change it does nothing. A press
// used up by a dialog returns early and is not tracked as a back key here.
void GameController::OnEscape() {
    SceneManager* manager = SceneManager::Instance();
    if (!manager || manager->IsSceneLoading()) return;
    if (DialogManager::Instance().TryToCloseDialog()) return;
    if (levelUI && levelUI->IsHintGuideShowing()) {
        levelUI->ShowOrHideHintGuide(false);
    } else if (levelUI && levelUI->IsInkGuideShowing()) {
        levelUI->ShowOrHideInkGuide(false);
    } else {
        Open(DialogType::GamePauseDialog);
    }
    analytics::Track(gameObject().world().scenes().activeSceneName(), "backkey");
}

// ---- Outcome

void GameController::OnGameOverHandler(AppEvent<bool>& evt) {
    // Only the first outcome counts. The flag set below also makes Restart do nothing from here
    // on.
    if (_isFreeze) return;
    isInteractable = false;
    isWin = evt.Data;
    _isFreeze = true;
    // Kept outside the level, because OnHandleNotification uses it to pick the screenshot's path.
    Reg::isWin = isWin;

    const int inkVolumeUsed = UserStrategy::CalculateInkVolume(currentRecordItem ? currentRecordItem->lineLength : 0.0f);
    const int starCount = levelUI ? levelUI->currentStars : 0;
    if (isWin) {
        if (currentRecordItem) {
            currentRecordItem->stars = starCount;
            GameLevelRecordDataFormat& records = GameRecord::LevelRecordDataFormat();
            const GameLevelRecordItem* best = records.GetItemByID(currentLevelId);
            // A result is stored only when it is better: two stars do not replace an earlier two,
            // three do. The kept record therefore describes the first attempt that reached its
            // star count.
            if (!best || best->stars < starCount) records.AddItem(*currentRecordItem);
        }
        LevelInkData& inkData = LevelInkData::Instance();
        // Ink used, the log of wasted ink and the stars, joined by @: 7 units of line and three
        // stars begin with 70@ and end with @3. The log is read here, before Clear empties it.
        const std::string label =
            fmt::format("{0}@{1}", inkVolumeUsed, inkData.GetWastedInkLog(currentLevel)) + "@" + std::to_string(starCount);
        analytics::ReportRealTime("level_finish", GameRecord::GetLevelName(currentLevel), label);
        engine::Log::Debug("level_finish {0}", label);
        inkData.Clear();
        UserStrategy::RecordNone3StarPassedLevel(false, starCount);
    } else {
        // Written once, by the first loss outside a tutorial. UserStrategy::ShouldShowHintGuide
        // compares level ids with it, so it must be the id and not the order.
        if (!isTutorialLevel && CPlayerPrefs::GetInt(PrefKeys::FIRST_DEATH_LEVEL, 0) <= 0) {
            CPlayerPrefs::SetInt(PrefKeys::FIRST_DEATH_LEVEL, currentLevelId);
        }
        LevelInkData::Instance().RecordFailLevel(currentLevel);
    }
    // Comes before the page is scheduled: it sets recordFinished, which the page receives as
    // IsVideoRecorded. With the recording over, its time limit is dropped as well.
    StopRecord();
    DropStopRecordTask();
    if (isWin) Screenshot(true);
    if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->gameObject().SetActive(false);

    // True when more solutions have nothing to offer: the level was lost, or it has three stars
    // now or from an earlier attempt.
    const bool isNotShowContinue = GameRecord::GetStarsInLevel(currentLevel, 0) == 3 || starCount == 3 || !isWin;
    // Counted before the question below, so this attempt is included: with an interval of 3 and a
    // stored count of 2, this win makes it 3 and qualifies.
    if (!isNotShowContinue && !isTutorialLevel) UserStrategy::RecordPlayNone3StarTimes();
    const bool canShowMoreSolution = UserStrategy::IsShowContinuePage(GameRecord::ContinueRetryCount()) &&
                                     AppHintRewardAd::GameContinue().IsLoadedWhenShow() && !isTutorialLevel;
    const bool moreSolution = !isNotShowContinue && canShowMoreSolution;
    // The values are copied into the task, so the page shows the state at the moment of the
    // outcome and the choice of page does not change during the delay.
    Timer::Schedule(
        isWin ? WinPageDelay : FailPageDelay,
        [this, inkVolumeUsed, starCount, moreSolution] { ShowOutcomePage(inkVolumeUsed, starCount, moreSolution); },
        engine::Ref<engine::Component>(this));
}

void GameController::ShowOutcomePage(int inkVolumeUsed, int starCount, bool moreSolution) {
    if (levelUI) {
        HideButton(levelUI->recordOnButton);
        HideButton(levelUI->recordOffButton);
    }
    if (isWin) GameRecord::ResetFailLevelCount();
    if (moreSolution) {
        ShowMoreSolutionDialog(inkVolumeUsed, starCount);
    } else {
        ShowWinPage(inkVolumeUsed, starCount);
    }
}

void GameController::ShowWinPage(int inkVolumeUsed, int starCount) {
    auto context = ResultContext<LevelResultDialogContext>(currentLevel, isWin, inkVolumeUsed, starCount, recordFinished);
    // A page that cannot open must not strand the player on a frozen level, so the way on is taken
    // directly.
    if (!Open(DialogType::LevelResultDialog, context)) LeaveForLevelList();
}

void GameController::ShowMoreSolutionDialog(int inkVolumeUsed, int starCount) {
    auto context = ResultContext<GameContinueDialogContext>(currentLevel, isWin, inkVolumeUsed, starCount, recordFinished);
    if (!Open(DialogType::GameContinueDialog, context)) {
        // The result page is where the more-solutions page leads anyway.
        ShowWinPage(inkVolumeUsed, starCount);
        return;
    }
    // Reset only once the page is really open; a failed attempt to open it leaves the count, and
    // the next suitable win tries again.
    GameRecord::SetContinueRetryCount(0);
}

void GameController::LeaveForLevelList() {
    engine::Log::Info("Level {0} goes on to the level list", currentLevelId);
    if (isWin) {
        // What the result page would have recorded, so that the win still opens the next level.
        const int stars = currentRecordItem ? currentRecordItem->stars : 1;
        GameRecord::Win(currentLevel);
        // Stars are only raised, so a win with fewer keeps the earlier result. Without a record
        // the win counts as one star.
        if (GameRecord::GetStarsInLevel(currentLevel, 0) < stars) GameRecord::SetStarsInLevel(currentLevel, stars);
        GameRecord::SaveLevelRecords();
    }
    SceneNavigator::GotoLevelList(0, TransitionType::Flash);
}

// ---- Restart

void GameController::OnRestartHandler(AppEvent<>& /*evt*/) {
    // Cancelled before the scene changes, so that OnReplay deletes the unfinished recording
    // instead of keeping it.
    CancleRecord();
    Restart();
    UserStrategy::RecordCurLevelFailureTimes(true);
    UserStrategy::RecordRetryTimesBefore20();
    analytics::Track("gamepage", "restart");
}

void GameController::Restart() {
    // After an outcome the page decides where to go, so a late restart event does not load the
    // level over it.
    if (_isFreeze) return;
    SoundHelper::SceneTransition();
    SceneNavigator::GotoLevel(currentLevel, TransitionType::Flash);
}

// ---- Hints

void GameController::OnUsingHintHandler(AppEvent<bool>& evt) {
    if (levelUI) {
        levelUI->StopHintAnim();
        GameRecord::ResetFailLevelCount();
    }
    if (evt.Data) {
        UseHintFree();
    } else if (ConfigController::GetHintConsumeType() == 1) {
        UseHintByAd(true);
    } else {
        UseHintByCoin();
    }
    if (levelUI && !levelUI->IsHintGuideShowing()) {
        analytics::Report("gamepage", "click_hint", GameRecord::GetLevelName(currentLevel));
    }
    analytics::Track("gamepage", "click_hint");
}

void GameController::OpenSolutionSheet() {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ShowGameCenter(false, currentLevel, false, "", "", "0");
}

void GameController::UseHintFree() {
    OpenSolutionSheet();
    analytics::Report("free", "game_hint", GameRecord::GetLevelName(currentLevel));
}

// The reminder, until the player turns it off, replaces the whole choice and receives isByAd.
// After that the order is video, coins, message. This and UseHintByCoin call each other but cannot
// loop: this one passes on only with enough coins, the other only with too few.
void GameController::UseHintByAd(bool isByAd) {
    if (!CPlayerPrefs::GetBool(PrefKeys::IS_NO_REMINDER_HINT, false)) {
        auto context = std::make_shared<HintReminderDialogContext>();
        context->isDirectByAd = isByAd;
        Open(DialogType::HintReminderDialog, context);
        return;
    }
    const AppHintRewardAd& video = AppHintRewardAd::Hint();
    if (video.IsLoadedWhenShow()) {
        // Cleared for each video, so the reward of an earlier one cannot open the solutions when
        // this one is closed early.
        isHintVideoRewarded = false;
        video.ShowAd();
    } else if (CurrencyManager::CoinCount() >= HintCoins) {
        UseHintByCoin();
    } else if (Reg::PlatformAPI) {
        Reg::PlatformAPI->ShowToastAndroid("Ads Not Ready!");
    }
}

void GameController::UseHintByCoin() {
    if (CurrencyManager::CoinCount() < HintCoins) {
        UseHintByAd(false);
        return;
    }
    // With the reminder turned off, the coins are taken and the solutions open at once. Otherwise
    // nothing is charged here and the dialog receives the level.
    if (CPlayerPrefs::GetBool(PrefKeys::IS_NO_REMINDER_HINT_COIN, false)) {
        CurrencyManager::SubCoin(HintCoins);
        OpenSolutionSheet();
        analytics::Report("coin", "game_hint", "-" + std::to_string(HintCoins));
        return;
    }
    auto context = std::make_shared<HintByCoinDialogContext>();
    context->level = currentLevel;
    Open(DialogType::HintByCoinDialog, context);
}

void GameController::UpdateHintBtnStatus(bool isLoaded) {
    if (levelUI && levelUI->hintButton) levelUI->hintButton->gameObject().SetActive(isLoaded);
}

void GameController::HintVideoRewardHandler(AppEvent<>& /*evt*/) { isHintVideoRewarded = true; }

void GameController::HintVideoClosedHandler(AppEvent<>& /*evt*/) {
    // The reward only sets the flag and the sheet waits for the video to close, so it does not
    // open beneath it. A video closed without a reward opens nothing.
    if (isHintVideoRewarded) OpenSolutionSheet();
}

void GameController::HintVideoLoadedHandler(AppEvent<>& /*evt*/) {
    // A video that loads late brings the button in, unless the hint was already clicked or earned.
    if (levelUI && !levelUI->isHintButtonClicked && !isHintVideoRewarded) UpdateHintBtnStatus(true);
}

// ---- Leaving

void GameController::Dispose() {
    // Runs once, however often it is called; OnDestroy calls it again for a level disposed of
    // earlier.
    if (disposed_) return;
    disposed_ = true;
    isInteractable = false;
    // Covers a lost attempt as well as one left halfway; a win has already reported its ink. The
    // record is still needed here, so it is reset further down.
    if (!isWin && currentRecordItem) {
        LevelInkData::Instance().RecordUnfinishedLevel(currentLevel, UserStrategy::CalculateInkVolume(currentRecordItem->lineLength));
    }
    Subscriptions(false);
    if (levelUI) {
        levelUI->Dispose();
        levelUI.reset();
    }
    CancelRunningRecord();
    DropStopRecordTask();
    // The recorder's file is finished and settled while this level can still take it.
    ReplayRecorder::Settle();
    // Cleared after the recorder has settled, because OnReplay reads this flag to decide whether
    // the file is kept.
    recordFinished = false;
    isHintVideoRewarded = false;
    currentRecordItem.reset();
    // A level left while a dialog is open would otherwise leave the clock standing still.
    gameObject().world().clock().SetTimeScale(1.0);
}

void GameController::OnDestroy() { Dispose(); }

// ---- Replay recording

void GameController::StartRecord() {
    if (!Reg::videoRecordStatus || recordFinished || ReplayRecorder::IsRecording()) return;
    if (!Reg::PlatformAPI || !Reg::PlatformAPI->IsDeviceEnableRecord()) return;
    // The recorder may deliver the file after this controller is gone. The reference then tests
    // false and the file is deleted, not left behind.
    engine::Ref<GameController> self(this);
    const bool started = ReplayRecorder::Start([self](const std::string& path) {
        if (self) {
            self->OnReplay(path);
        } else {
            FileUtil::DeleteFile(path);
        }
    });
    // A recording that started is limited to RecordSeconds; an earlier StopRecord removes the need
    // for the task.
    if (started) StopRecordDelayTask(RecordSeconds);
}

void GameController::StopRecordDelayTask(long timeDelay) {
    // At most one limit is pending, so an older task cannot cut a newer recording short.
    DropStopRecordTask();
    stopRecordTask = Timer::Schedule(static_cast<float>(timeDelay), [this] { StopRecord(); }, engine::Ref<engine::Component>(this));
}

void GameController::DropStopRecordTask() {
    if (stopRecordTask) StopRoutine(stopRecordTask);
    stopRecordTask = {};
}

void GameController::StopRecord() {
    if (!Reg::videoRecordStatus || recordFinished || !ReplayRecorder::IsRecording()) return;
    if (!Reg::PlatformAPI || !Reg::PlatformAPI->IsDeviceEnableRecord()) return;
    // Set before Stop, so that OnReplay finds it in place however soon the recorder hands over the
    // file.
    recordFinished = true;
    ReplayRecorder::Stop();
}

// The player's restart, which respects the recording switch. Dispose calls CancelRunningRecord
// directly, so a running recording is ended there even with the switch off.
void GameController::CancleRecord() {
    if (!Reg::videoRecordStatus) return;
    CancelRunningRecord();
}

void GameController::CancelRunningRecord() {
    // A finished recording is not cancelled, since its file is to be kept, and a cancelled one is
    // not stopped twice.
    if (recordFinished || recordCancled || !ReplayRecorder::IsRecording()) return;
    if (!Reg::PlatformAPI || !Reg::PlatformAPI->IsDeviceEnableRecord()) return;
    recordCancled = true;
    ReplayRecorder::Stop();
}

// Decides what becomes of a recorded file: it replaces the old replay only when the recording
// finished and the switch is still on. In the other cases it is deleted, so no temporary file
// stays behind.
void GameController::OnReplay(const std::string& path) {
    if (recordCancled) {
        // Cancelled, also with the switch turned off meanwhile: the file goes, the switch stays.
        recordCancled = false;
        FileUtil::DeleteFile(path);
        if (Reg::PlatformAPI) Reg::PlatformAPI->ClearVideoCacheFile();
        return;
    }
    if (!Reg::videoRecordStatus) {
        FileUtil::DeleteFile(path);
        return;
    }
    if (recordFinished) {
        // Moved over the old replay in one step: a failed move leaves the old one as it was.
        if (!FileUtil::MoveFile(path, ImageUtil::GetVideoFilePath())) {
            engine::Log::Warning("The replay '{0}' was not kept; the previous one stays", path);
        }
    } else {
        FileUtil::DeleteFile(path);
    }
    // One delivered recording uses up the switch, even if the move failed. After a cancel this
    // line is not reached, so the restarted level can record again.
    Reg::videoRecordStatus = false;
}

// ---- Screenshot of a win

void GameController::Screenshot(bool isWin) { StartRoutine(TakeScreenshot(isWin, currentLevelId)); }

// Spread over several frames. The level's id is passed by value, so the picture keeps its own
// level throughout the routine.
engine::Routine GameController::TakeScreenshot(bool isWin, int levelId) {
    co_await engine::WaitSeconds{ScreenshotDelay};
    // The screen is read after the frame has been drawn, when the picture is complete.
    co_await engine::EndOfFrame{};
    engine::Camera* camera = engine::Camera::main();
    float bottom = 0.0f;
    float top = static_cast<float>(engine::Screen::height());
    if (camera) {
        bottom = std::max(bottom, camera->WorldToScreenPoint({0.0f, ScreenshotWorldBottom, 0.0f}).y);
        top = std::min(top, camera->WorldToScreenPoint({0.0f, ScreenshotWorldTop, 0.0f}).y);
    }
    // Cuts out the band between the two world heights, kept within the screen. On a height of
    // 1920, edges at 200 and 1700 give a picture 1500 high from 200 up; a lower edge at -50 is
    // taken as 0. Without a camera the whole screen is read.
    std::shared_ptr<engine::Texture2D> texture =
        engine::ScreenCapture::Read({0.0f, std::round(bottom), static_cast<float>(engine::Screen::width()), std::round(top - bottom)});
    if (!texture) {
        engine::Log::Warning("Level {0}'s screenshot cannot be taken: nothing on screen", levelId);
        co_return;
    }
    // The upload, the encoding and the writing each get a frame of their own, so their costs do
    // not add up to one visible stutter.
    co_await engine::NextFrame{};
    texture->Apply();
    co_await engine::NextFrame{};
    const std::string path = ImageUtil::GetScreenshotFilePath(isWin, levelId);
    // The manager receives the picture before the file exists, so it can be had from memory while
    // the encoding is still to come.
    if (ScreenshotManager* manager = ScreenshotManager::Instance()) manager->AddScreenshot(levelId, texture);
    const std::string jpeg = texture->EncodeToJPG();
    co_await engine::NextFrame{};
    // An encoding that failed is empty and is not written, so an existing file at that path is not
    // replaced by an empty one.
    if (!jpeg.empty()) FileUtil::SaveBin(path, std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
}

}  // namespace tamblin
