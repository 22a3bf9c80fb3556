/*
 * Builds one endless tween sequence on the image's transform and keeps its handle, so that a
 * restart, a stop or the component's end can kill it.
 */
#include "game/gameplay/mechanisms/Blink.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace tamblin {

namespace {
constexpr double kRest = 0.8;
constexpr double kBeat = 0.2;  // each way
constexpr double kGap = 0.1;
constexpr float kBeatScale = 1.2f;
}  // namespace

void Blink::Awake() {
    if (!targetImage) targetImage = GetComponent<engine::Image>();
    if (playOnAwake) PlayAnim();
}

void Blink::OnDestroy() { Stop(); }

void Blink::PlayAnim() {
    // A sequence still running would scale the same transform as the new one.
    tweener.Kill();
    if (!targetImage) return;
    engine::Transform& t = targetImage->transform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    tweener = engine::MakeSequence(gameObject().world());
    tweener.AppendInterval(kRest);
    // One round lasts 0.8 + 2 x (0.2 + 0.2 + 0.1) = 1.8 seconds; the last gap runs into the next
    // rest.
    for (int beat = 0; beat < 2; ++beat) {
        tweener.Append(engine::TweenScale(t, kBeatScale, kBeat))
            .Append(engine::TweenScale(t, 1.0f, kBeat))
            .AppendInterval(kGap);
    }
    tweener.SetLoops(-1).SetUpdate(true);
}

void Blink::Stop() { tweener.Kill(); }

}  // namespace tamblin
