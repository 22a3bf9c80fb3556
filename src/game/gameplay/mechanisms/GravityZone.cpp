/*
 * Passes a change of gravity from the zone entered to every listening zone through the shared
 * dispatcher. A zone listens from Awake to OnDestroy. When the ball enters, the zone turns the
 * body's gravity first and then dispatches its own `gravityScale`; each listener compares signs to
 * choose its look.
 */
#include "game/gameplay/mechanisms/GravityZone.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Reg.h"

namespace tamblin {

namespace {
constexpr int kIdle = 0;
constexpr int kActive = 1;

// Adding and removing both build their listener here, so the two calls name the same zone and
// handler.
AppEventListener<AppEvent<float>> GravityListener(GravityZone* zone) {
    return {zone, &GravityZone::OnGravityChangeHandler};
}

// A list too short for the index leaves the sprite as it was.
void Show(const engine::Ref<engine::SpriteRenderer>& renderer, const std::vector<std::string>& sprites, int index) {
    if (renderer && index < static_cast<int>(sprites.size())) renderer->sprite = sprites[index];
}
}  // namespace

// A scale of -2 with a direction of 0.5 gives 2: the size of the direction plays no part.
float GravityZone::Follow(float scale, float direction) { return std::abs(scale) * (direction < 0.0f ? -1.0f : 1.0f); }

void GravityZone::Awake() {
    for (const auto* sprites : {&bgSprite, &topSprite, &bottomSprite}) {
        if (sprites->size() < 2) {
            engine::Log::Error("Gravity zone '{0}' needs an idle and an active sprite for each look", gameObject().name);
            break;
        }
    }
    ShowLook(kIdle);
    Reg::EventDispatcher.AddEventListener(AppEventType::GRAVITY_ZONE, GravityListener(this));
}

void GravityZone::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::GRAVITY_ZONE, GravityListener(this));
}

void GravityZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
        body->SetGravityScale(Follow(body->gravityScale(), gravityScale));
    }
    Reg::EventDispatcher.DispatchEventWith(AppEventType::GRAVITY_ZONE, gravityScale);
}

void GravityZone::OnGravityChangeHandler(AppEvent<float>& evt) {
    // The product is positive when the signs agree: -1 x -0.5 = 0.5 shows the active look, 1 x -1
    // = -1 the idle one.
    ShowLook(evt.Data * gravityScale > 0.0f ? kActive : kIdle);
}

void GravityZone::ShowLook(int index) {
    Show(bgRenderer, bgSprite, index);
    Show(flagRenderer, gravityScale > 0.0f ? bottomSprite : topSprite, index);
}

}  // namespace tamblin
