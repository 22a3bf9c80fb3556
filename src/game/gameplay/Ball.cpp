/*
 * Turns the ball's first decisive contact into the outcome of the level. Triggers and solid
 * collisions meet in OnContact, which reads the tag and calls OnWin or OnFail. Both set isFinish
 * first, then play their effects and end in GameOver, whose event carries the result to the
 * level's controller.
 */
#include "game/gameplay/Ball.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Reg.h"
#include "game/economy/ShopManager.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {
constexpr double kFailBurstSeconds = 1.0;
}  // namespace

void Ball::Awake() {
    if (!ballRigidbody) ballRigidbody = GetComponent<engine::Rigidbody2D>();
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) { OnContact(other.gameObject()); }

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject) OnContact(*collision.gameObject);
}

void Ball::OnContact(const engine::GameObject& other) {
    // Once decided, further contacts are ignored: a ball that rolls from the finish into danger
    // stays a win.
    if (isFinish) return;
    if (other.CompareTag("Finish")) {
        OnWin();
    } else if (other.CompareTag("Danger")) {
        OnFail();
    }
}

void Ball::OnWin() {
    isFinish = true;
    if (IsChallangeMode) {
        SoundHelper::Cheer();
    } else {
        SoundHelper::Hit();
    }
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShowCoinWin);
    GameOver(true);
}

void Ball::OnFail() {
    isFinish = true;
    SoundHelper::GameOver();
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShowCoinFail);
    // The ball is hidden before the burst, which is an object of its own and so still plays.
    gameObject().SetActive(false);
    PlayFailBurst();
    GameOver(false);
}

void Ball::PlayFailBurst() {
    if (winParticlePrefab.empty()) return;
    engine::GameObject* burst = engine::Prefabs::Instantiate(winParticlePrefab);
    if (!burst) return;
    // Placed at the ball, but turned upright, so the ball's rolling angle does not tilt the burst.
    burst->transform().SetPosition(transform().position());
    burst->transform().SetRotation(0.0f);
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleBurst>()) particles->Play();
    engine::Destroy(burst, kFailBurstSeconds);
}

void Ball::GameOver(bool isWin) { Reg::EventDispatcher.DispatchEventWith(AppEventType::GAME_OVER, isWin); }

// Can be called again to change the skin; without a sprite renderer it does nothing. The lookup
// needs no null test because GetUsingBall returns either a catalogue id or the default ball, which
// the catalogue contains.
void Ball::WearSkinInUse() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // The picture carries its own colours and rim.
    sprite->sprite = ShopManager::FindBall(ShopManager::GetUsingBall())->image();
    sprite->SetColor(engine::Color::White());
    sprite->outlineWidth = 0.0f;
}

}  // namespace tamblin
