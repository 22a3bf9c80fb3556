/*
 * Start builds one endless tween sequence from the widget's resting height, and OnDestroy kills it
 * because it never ends by itself.
 */
#include "game/levels/IdleHop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/RectTransform.h"

namespace tamblin {

namespace {
constexpr float kSquash = 0.12f;
constexpr double kSquashTime = 0.08;
}  // namespace

void IdleHop::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    float ground = rect->anchoredPosition.y;
    engine::Transform& t = transform();
    // With the default values a loop takes 0.45 s up, 0.45 s down, 0.08 s to squash, 0.08 s to
    // recover and 0.5 s of rest, 1.56 s in all.
    double half = duration / 2.0;
    hop_ = engine::MakeSequence(gameObject().world());
    hop_.Append(engine::TweenAnchorPosY(*rect, ground + height, half).SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenAnchorPosY(*rect, ground, half).SetEase(engine::Ease::InQuad))
        .Append(engine::TweenScale(t, engine::Vec3{1.0f + kSquash, 1.0f - kSquash, 1.0f}, kSquashTime))
        .Append(engine::TweenScale(t, 1.0f, kSquashTime))
        .AppendInterval(rest)
        .SetLoops(-1)
        .SetUpdate(true);
}

void IdleHop::OnDestroy() { hop_.Kill(); }

}  // namespace tamblin
