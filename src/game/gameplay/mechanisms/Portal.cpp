/*
 * Carries the ball with a tween sequence made on entry. The body's motion is recorded, the ball is
 * shrunk and moved to the exit, and its motion is given back as it grows again. The `jump` flags
 * of both ends are set before this starts and cleared by a timer once it is over.
 */
#include "game/gameplay/mechanisms/Portal.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Timer.h"

namespace tamblin {

void Portal::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + kSpinSpeed * engine::Time::unscaledDeltaTime());
}

void Portal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (jump || !otherPortal || !other.gameObject().CompareTag("Player")) return;
    Carry(other);
}

void Portal::OnDestroy() { otherPortal = nullptr; }

void Portal::ResetOther() {
    jump = false;
    if (otherPortal) otherPortal->jump = false;
}

void Portal::Carry(engine::Collider2D& ball) {
    jump = true;
    // The ball will appear inside the other end, which would send it straight back if it were
    // open.
    otherPortal->jump = true;

    // Motion and scale are read now because the steps below change them.
    engine::Ref<engine::Rigidbody2D> body = ball.attachedRigidbody();
    engine::Vec2 velocity = body ? body->velocity() : engine::Vec2{};
    float spin = body ? body->angularVelocity() : 0.0f;
    engine::Transform& carried = ball.gameObject().transform();
    engine::Vec3 scale = carried.localScale();
    engine::Vec3 exit = otherPortal->transform().position();
    // The callbacks run long after this call returns, so they hold refs that can be tested for an
    // object destroyed meanwhile.
    engine::Ref<engine::GameObject> ballObject = &ball.gameObject();
    engine::Ref<Portal> self = this;

    // With both times at 0.67, the ball is in at 0.67 seconds, moves again from 1.34, is full size
    // at 2.01, and the pair opens at 2.68.
    engine::Sequence jumpSequence = engine::MakeSequence(gameObject().world());
    jumpSequence.Append(engine::TweenScale(carried, 0.0f, animTime).SetEase(engine::Ease::InExpo))
        .Join(engine::TweenMove(carried, transform().position(), animTime).SetEase(engine::Ease::InExpo))
        .AppendCallback([ballObject, body, exit] {
            if (body) body->SetVelocity({});
            if (ballObject) ballObject->transform().SetPosition(exit);
            if (body) body->Sleep();
        })
        .AppendInterval(animTime)
        .AppendCallback([body, velocity, spin] {
            if (!body) return;
            body->SetVelocity({});
            body->WakeUp();
            body->SetVelocity(velocity);
            body->SetAngularVelocity(spin);
        })
        .Append(engine::TweenScale(carried, scale, animTime).SetEase(engine::Ease::OutExpo))
        .AppendCallback([self] {
            if (!self) return;
            Portal* portal = self.get();
            Timer::Schedule(portal->resetTime, [self] { if (self) self->ResetOther(); }, portal);
        });
}

}  // namespace tamblin
