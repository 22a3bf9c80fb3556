/*
 * Takes one challenge round from its start to its outcome, driven by events from the dispatcher.
 * Initialize subscribes the handlers, Start prepares the ball, the interface, the ink and the ads,
 * and Update steps the line painter unless a dialog is open. A win stores the next round and
 * schedules NextRound(), while a loss or a restart goes through GameDie() to a continue offer or
 * to ShowResult(). The game-over and restart handlers share the roundOver_ latch, so whichever
 * comes first decides the round. Dispose removes the subscriptions and sets the clock back to
 * normal speed.
 */
#include "game/levels/ChallengeController.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AppEventListener.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/core/Timer.h"
#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/PhysicsLinePainter.h"
#include "game/gameplay/mechanisms/ResizeCamera.h"
#include "game/levels/ChallengeContinueDialogContext.h"
#include "game/levels/ChallengeHUD.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/ChallengeResultDialogContext.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr const char* kCategory = "challenge";

// A failure is logged and also returned, because the callers have a fallback: GameDie shows the
// result page instead, and ShowResult goes home.
bool Open(DialogType type, std::shared_ptr<DialogContext> context) {
    if (DialogManager::Instance().ShowDialog(type, std::move(context), DialogShowOption::STACK)) return true;
    engine::Log::Error("Dialog '{0}' cannot be opened", DialogTypeName(type));
    return false;
}

// E ties the listener to the handler's parameter, so a handler with another event type does not
// compile. Whether E suits the AppEventType is not checked here and must be kept right in the list
// below.
template <class E>
void Subscription(bool subscribe, AppEventType type, ChallengeController* owner, void (ChallengeController::*handler)(E&)) {
    Reg::EventDispatcher.SetEventListener(subscribe, type, AppEventListener<E>(owner, handler));
}

}  // namespace

// One list serves both directions, so an event added here is also removed in Dispose.
void ChallengeController::Subscriptions(bool subscribe) {
    using T = AppEventType;
    using C = ChallengeController;
    Subscription<AppEvent<>>(subscribe, T::GoBack, this, &C::OnGoBackHandler);
    Subscription<AppEvent<>>(subscribe, T::Restart, this, &C::OnRestartHandler);
    Subscription<AppEvent<bool>>(subscribe, T::GAME_OVER, this, &C::OnGameOverHandler);
    Subscription<AppEvent<>>(subscribe, T::WAKE_UP_BALL, this, &C::OnBallWakeUpHandler);
    Subscription<AppEvent<float>>(subscribe, T::GRAVITY_ZONE, this, &C::OnGravityChangeHandler);
    Subscription<AppEvent<DialogType>>(subscribe, T::DialogOpened, this, &C::OnDialogOpenedHandler);
    Subscription<AppEvent<>>(subscribe, T::DialogCleared, this, &C::OnDialogClearedHandler);
}

// ---- Start of a round

void ChallengeController::Initialize() {
    SceneBaseController::Initialize();
    instance_ = this;
    ResizeCamera::FitMainCamera(gameObject().world());
    Subscriptions(true);
}


void ChallengeController::Start() {
    SceneBaseController::Start();
    hasDialogPoped = false;
    if (Ball* ball = Ball::Instance()) {
        ball->Initialize(true);
        ball->WearSkinInUse();
    }
    currentRound = ChallengeRecord::CurrentRound();

    // SetPainterBands uses hud without testing it, so it may be called only inside this branch.
    if (hud) {
        hud->SetupUIElements(currentRound);
        if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->Initialize(PhysicsLinePainter::kUnlimitedInk);
        SetPainterBands();
    } else {
        engine::Log::Error("Challenge level {0} has no interface", ChallengeRecord::CurrentLevelId());
    }
    // Missing ads are requested as the round starts, since GameDie makes the offer only if the
    // continue video is ready at the moment of the loss.
    for (const AppHintRewardAd* slot : {&AppHintRewardAd::ChallengeContinue(), &AppHintRewardAd::ChallengeResult()}) {
        if (!slot->IsLoaded()) slot->LoadAd();
    }
    if (currentRound == 1) SoundHelper::Whistle();
    // The platform is asked only while the flag is still false, and nothing here clears the flag.
    if (!Reg::isFromChallengeNotify && Reg::PlatformAPI && Reg::PlatformAPI->IsFromChallengeNotify()) {
        Reg::isFromChallengeNotify = true;
    }
    CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_PLAYED, 1);
}

void ChallengeController::SetPainterBands() {
    PhysicsLinePainter* painter = PhysicsLinePainter::Instance();
    if (!painter) return;
    const engine::GameObject& ui = hud->gameObject();
    const engine::GameObject* navBar = ui.FindChild("NavBar");
    const auto* rect = navBar ? navBar->GetComponent<engine::RectTransform>() : nullptr;
    const auto* scaler = ui.GetComponentInParent<engine::CanvasScaler>();
    // Converts the bar's height from canvas units to screen pixels: a bar of 150 units with a
    // reference height of 1920 on a screen 2400 pixels high gives 150 * 2400 / 1920 = 187.5. If
    // the bar, the scaler or a positive reference height is missing, the band is 0, which also
    // avoids a division by zero.
    painter->NavBarHeight = rect && scaler && scaler->referenceResolution.y > 0.0f
                                ? rect->rect().height * static_cast<float>(engine::Screen::height()) / scaler->referenceResolution.y
                                : 0.0f;
    painter->BottomHeight = 0.0f;
}

// ---- Every frame

void ChallengeController::Update() {
    if (!hasDialogPoped) {
        if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->Step();
    }
    SceneBaseController::Update();
}

// ---- Play

void ChallengeController::OnBallWakeUpHandler(AppEvent<>& /*evt*/) {
    if (guideObject) {
        if (auto* group = guideObject->GetComponent<engine::CanvasGroup>()) {
            engine::TweenFade(*group, 0.0f, GuideFadeTime);
        } else {
            guideObject->SetActive(false);
        }
        // Dropping the reference makes the guide go away once: a later wake-up event finds it
        // empty and starts no second fade.
        guideObject.reset();
    }
    Ball* ball = Ball::Instance();
    if (ball && ball->ballRigidbody) ball->ballRigidbody->WakeUp();
    for (const auto& body : rigid2Wakeup) {
        if (!body) continue;
        body->WakeUp();
        // Waking alone is not enough for a body authored with another gravity scale, so each
        // listed body also gets the normal scale of 1.
        body->SetGravityScale(1.0f);
    }
}

void ChallengeController::OnGravityChangeHandler(AppEvent<float>& evt) {
    // Only the sign of the value counts: -2.5 turns a scale of 1 into -1 and keeps its size, and 0
    // is taken as positive. Going through the absolute value means that the same event sent twice
    // does not flip the bodies back.
    const float sign = evt.Data < 0.0f ? -1.0f : 1.0f;
    for (const auto& body : rigid2Wakeup) {
        if (body) body->SetGravityScale(std::abs(body->gravityScale()) * sign);
    }
}

void ChallengeController::OnDialogOpenedHandler(AppEvent<DialogType>& /*evt*/) {
    // This stops game time for the whole world, so whatever must move during a dialog has to run
    // on unscaled time.
    gameObject().world().clock().SetTimeScale(0.0);
    hasDialogPoped = true;
}

void ChallengeController::OnDialogClearedHandler(AppEvent<>& /*evt*/) {
    gameObject().world().clock().SetTimeScale(1.0);
    hasDialogPoped = false;
}

// ---- The round's end

void ChallengeController::OnGameOverHandler(AppEvent<bool>& evt) {
    // The first outcome stands. A ball lost after the goal was reached, or a second game-over
    // event, changes nothing.
    if (roundOver_) return;
    roundOver_ = true;
    isWin = evt.Data;
    // Deactivating the painter's object takes drawing away for the rest of the round, whether it
    // was won or lost.
    if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->gameObject().SetActive(false);
    if (!isWin) {
        GameDie();
        analytics::Report(kCategory, "level_fail", std::to_string(currentRound));
        return;
    }
    const int won = currentRound;
    currentRound = won + 1;
    // Start reads the round from this record, so the new number is stored before the next scene is
    // asked for.
    ChallengeRecord::SetCurrentRound(currentRound);
    Timer::Schedule(NextRoundDelay, [this] { NextRound(); }, engine::Ref<engine::Component>(this));
    analytics::Report(kCategory, "level_win", std::to_string(currentRound));
    // The label holds the round just won and the level id, each padded to three digits: round 4 on
    // level 17 gives "C004_017".
    analytics::ReportRealTime("level_finish", fmt::format("C{0:03}_{1:03}", won, ChallengeRecord::CurrentLevelId()),
                              fmt::format("{0}@{1}@{2}", "0", "0", "1"));
}

void ChallengeController::NextRound() {
    // A catalogue without a level for this round ends the run with what it has earned.
    if (!SceneNavigator::GotoChallengeLevel(currentRound, TransitionType::Flash)) ShowResult();
}

void ChallengeController::GameDie() {
    // The ad check stands last, so it is made only when the count and the round already allow an
    // offer. It covers the coin option as well, because without a loaded video no offer appears at
    // all.
    const bool mayContinue = Reg::challengeContinueNum < MaxContinues && currentRound > 1 &&
                             AppHintRewardAd::ChallengeContinue().IsLoadedWhenShow();
    if (mayContinue) {
        auto context = std::make_shared<ChallengeContinueDialogContext>();
        context->Round = currentRound;
        context->IsWin = false;
        // The round is captured by value and the controller not at all, so the action stays valid
        // even if it runs after this object is gone.
        context->RefreshAction = [round = currentRound] {
            SoundHelper::SceneTransition();
            SceneNavigator::RefreshChallengeLevel(round, TransitionType::Flash);
        };
        if (Open(DialogType::ChallengeContinueDialog, context)) {
            // Offers that opened are counted, whether or not the player accepts. With the count at
            // 2 a loss may still bring up an offer and raise it to 3; the next loss goes straight
            // to the result page.
            ++Reg::challengeContinueNum;
            return;
        }
    }
    ShowResult();
}

void ChallengeController::ShowResult() {
    auto context = std::make_shared<ChallengeResultDialogContext>();
    // After a win currentRound has already moved on, so a run that wins round 7 and finds no level
    // for round 8 shows 8 here.
    context->Level = currentRound;
    context->IsWin = false;
    // Without its page the run still ends, at home.
    if (!Open(DialogType::ChallengeResultDialog, context)) SceneNavigator::GoHome(TransitionType::Flash);
}

void ChallengeController::OnRestartHandler(AppEvent<>& /*evt*/) {
    // A restart counts as a loss and takes the same path through GameDie, but it is ignored once
    // the round has an outcome.
    if (roundOver_) return;
    roundOver_ = true;
    GameDie();
    analytics::Report(kCategory, "refresh");
}

void ChallengeController::OnGoBackHandler(AppEvent<>& /*evt*/) {
    GoBack();
    analytics::Report(kCategory, "back");
}

void ChallengeController::GoBack() {
    if (currentRound <= 1) {
        SceneNavigator::GoHome(TransitionType::Flash);
        return;
    }
    // Once the run is ending its page is already there.
    if (DialogManager::Instance().IsDialogShowing(DialogType::ChallengeResultDialog)) return;
    // Set before the page opens, so a ball lost afterwards cannot bring up a second ending.
    roundOver_ = true;
    ShowResult();
}

// ---- Leaving

void ChallengeController::Dispose() {
    // The scene base or OnDestroy may call this, so a repeated call has to do nothing.
    if (disposed_) return;
    disposed_ = true;
    Subscriptions(false);
    if (hud) {
        hud->Dispose();
        hud.reset();
    }
    // A dialog may still be holding the clock at 0, and its cleared event no longer reaches this
    // controller.
    gameObject().world().clock().SetTimeScale(1.0);
    // Another controller may already have registered itself in Initialize; its pointer must not be
    // wiped out here.
    if (instance_ == this) instance_ = nullptr;
}

void ChallengeController::OnDestroy() { Dispose(); }

}  // namespace tamblin
