/*
 * Start hands the ink budget and the screen bands to the line painter, and Update steps it until a
 * GAME_OVER event sets over_. Ink runs in a loop: LineLengthChanged events add to the total
 * length, the total is converted to ink, and the result goes back to the painter, which stops
 * drawing at the budget. The remaining handlers wake the ball and report the outcome.
 */
#include "game/gameplay/SandboxController.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/PhysicsLinePainter.h"

namespace tamblin {

namespace {
template <class E>
using Handler = void (SandboxController::*)(E&);

// The event type is named at the call, which makes the compiler check that the handler takes that
// event. Unsubscribe builds its listener from the same pair of owner and handler.
template <class E>
void Subscribe(SandboxController* owner, AppEventType type, Handler<E> handler) {
    Reg::EventDispatcher.AddEventListener(type, AppEventListener<E>(owner, handler));
}

template <class E>
void Unsubscribe(SandboxController* owner, AppEventType type, Handler<E> handler) {
    Reg::EventDispatcher.RemoveEventListener(type, AppEventListener<E>(owner, handler));
}
}  // namespace

void SandboxController::Awake() {
    Subscribe<AppEvent<float>>(this, AppEventType::LineLengthChanged, &SandboxController::OnLineLengthChangedHandler);
    Subscribe<AppEvent<>>(this, AppEventType::WAKE_UP_BALL, &SandboxController::OnWakeUpBallHandler);
    Subscribe<AppEvent<>>(this, AppEventType::DrawWhenNoInk, &SandboxController::OnDrawWhenNoInkHandler);
    Subscribe<AppEvent<bool>>(this, AppEventType::GAME_OVER, &SandboxController::OnGameOverHandler);
}

void SandboxController::OnDestroy() {
    // Must mirror Awake entry by entry; a listener left in the shared dispatcher would still refer
    // to this destroyed controller.
    Unsubscribe<AppEvent<float>>(this, AppEventType::LineLengthChanged, &SandboxController::OnLineLengthChangedHandler);
    Unsubscribe<AppEvent<>>(this, AppEventType::WAKE_UP_BALL, &SandboxController::OnWakeUpBallHandler);
    Unsubscribe<AppEvent<>>(this, AppEventType::DrawWhenNoInk, &SandboxController::OnDrawWhenNoInkHandler);
    Unsubscribe<AppEvent<bool>>(this, AppEventType::GAME_OVER, &SandboxController::OnGameOverHandler);
}

void SandboxController::Start() {
    if (Ball* ball = Ball::Instance()) ball->Initialize(false);
    PhysicsLinePainter* painter = PhysicsLinePainter::Instance();
    if (!painter) {
        engine::Log::Error("The sandbox has no line painter");
        return;
    }
    painter->Initialize(inkBudget);
    painter->NavBarHeight = navBarHeight;
    painter->BottomHeight = bottomHeight;
    ShowStatus("");
}

void SandboxController::Update() {
    engine::World& world = gameObject().world();
    // Tested before over_, so a finished game can be restarted too. The isLoading check keeps a
    // second press from starting another load.
    if (world.input().backPressed() && !world.scenes().isLoading()) {
        world.scenes().LoadSceneAsync(world.scenes().activeSceneName());
        return;
    }
    if (over_) return;
    if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->Step();
}

void SandboxController::OnLineLengthChangedHandler(AppEvent<float>& evt) {
    // The event carries an increment, not a total. Ink is worked out from the whole length each
    // time, so converting to an integer does not add up rounding errors over many short pieces.
    lineLength_ += evt.Data;
    inkUsed_ = UserStrategy::CalculateInkVolume(lineLength_);
    if (PhysicsLinePainter* painter = PhysicsLinePainter::Instance()) painter->SetCurrentInkVolume(inkUsed_);
    ShowStatus("");
}

void SandboxController::OnWakeUpBallHandler(AppEvent<>& /*evt*/) {
    Ball* ball = Ball::Instance();
    if (ball && ball->ballRigidbody) ball->ballRigidbody->WakeUp();
}

void SandboxController::OnDrawWhenNoInkHandler(AppEvent<>& /*evt*/) {
    // The painter repeats this event for each refused start, so the flag limits the log to one
    // entry.
    if (reportedNoInk_) return;
    reportedNoInk_ = true;
    engine::Log::Info("Sandbox: out of ink ({0} of {1})", inkUsed_, inkBudget);
}

void SandboxController::OnGameOverHandler(AppEvent<bool>& evt) {
    over_ = true;
    engine::Log::Info("Sandbox: {0} with {1} ink", evt.Data ? "won" : "lost", inkUsed_);
    ShowStatus(evt.Data ? "Goal!" : "Lost");
}

void SandboxController::ShowStatus(const std::string& outcome) {
    if (!statusText) return;
    // Ink used is not capped at the budget, so the first number may exceed the second. A win with
    // 120 of 300 reads "Goal!  Ink 120 / 300".
    std::string ink = fmt::format("Ink {0} / {1}", inkUsed_, inkBudget);
    statusText->text = outcome.empty() ? ink : fmt::format("{0}  {1}", outcome, ink);
}

}  // namespace tamblin
