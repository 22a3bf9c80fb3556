/*
 * Builds one endless sequence in Start: a pause, a flare in which the light grows and turns, then
 * a fade back to nothing, with the ball's rocking joined in. Without a light nothing is built, so
 * the ball stays still too.
 */
#include "game/levels/ChallengeBallAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace tamblin {

void ChallengeBallAnim::Start() {
    if (!light) return;
    engine::Transform& glow = light->transform();
    glow.SetLocalScale({0.0f, 0.0f, 1.0f});
    const engine::Vec3 flared{FlareScale, FlareScale, 1.0f};
    anim_ = engine::MakeSequence(gameObject().world());
    anim_.AppendInterval(Pause)
        .Append(engine::TweenScale(glow, flared, 0.2).SetEase(engine::Ease::OutSine))
        .Join(engine::TweenLocalRotate(glow, FlareAngle, 0.2))
        .Append(engine::TweenScale(glow, engine::Vec3{0.0f, 0.0f, 1.0f}, 0.2).SetEase(engine::Ease::InSine))
        .Join(engine::TweenLocalRotate(glow, FadeAngle, 0.2));
    if (ball) {
        engine::Transform& face = ball->transform();
        // The middle swing covers 30 degrees, from 15 to -15, so it gets 0.3 s against 0.15 s for
        // each outer one and the speed stays even.
        engine::Sequence rock = engine::MakeSequence(gameObject().world());
        rock.Append(engine::TweenLocalRotate(face, RockAngle, 0.15))
            .Append(engine::TweenLocalRotate(face, -RockAngle, 0.3))
            .Append(engine::TweenLocalRotate(face, 0.0f, 0.15));
        anim_.Join(rock);
    }
    anim_.SetLoops(-1).SetUpdate(true);
}

}  // namespace tamblin
