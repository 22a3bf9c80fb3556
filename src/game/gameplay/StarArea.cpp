/*
 * Builds the staggered entrance of the earned stars as one tween sequence. Awake records the
 * authored scales and hides the stars, SetStarCount shows the earned ones, and PlayAppearAnimation
 * then combines one DoAnimation sequence per star. The end of a star's move leads to
 * ShowParticleAnim, which plays its burst and, for the third star, schedules the callback.
 */
#include "game/gameplay/StarArea.h"

#include "engine/core/World.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Timer.h"

namespace tamblin {

namespace {
constexpr float kBaseOffset = 100.0f;    // interface units the first star comes in from
constexpr float kOffsetPerStar = 20.0f;  // and each later one from further
constexpr double kStarStagger = 0.1;
constexpr double kFadeSeconds = 0.1;
constexpr double kMoveSeconds = 0.2;
constexpr double kScaleDelay = 0.1;
constexpr double kScaleSeconds = 0.4;
constexpr float kCallbackDelay = 0.1f;
// Index counted from zero.
constexpr size_t kThirdStar = 2;
}  // namespace

void StarArea::Awake() {
    targetScaleValues.clear();
    for (auto& star : stars) {
        // A missing star still gets an entry, which keeps the scales aligned with the star
        // indices.
        targetScaleValues.push_back(star ? star->transform().localScale() : engine::Vec3{1.0f, 1.0f, 1.0f});
        if (star) star->gameObject().SetActive(false);
    }
}

void StarArea::OnDestroy() {
    for (size_t i = 0; i < starParticleSystems.size() && static_cast<int>(i) < starCount; ++i) {
        if (starParticleSystems[i]) starParticleSystems[i]->Stop();
    }
}

void StarArea::SetStarCount(int count) {
    starCount = count;
    for (size_t i = 0; i < stars.size(); ++i) {
        // A count of zero hides them all, and one above the number of stars shows them all.
        if (stars[i]) stars[i]->gameObject().SetActive(static_cast<int>(i) < count);
    }
}

engine::Sequence StarArea::PlayAppearAnimation(std::function<void()> animCompleteCallBack) {
    callBack = std::move(animCompleteCallBack);
    engine::Sequence sequence = engine::MakeSequence(gameObject().world());
    for (size_t i = 0; i < stars.size() && static_cast<int>(i) < starCount; ++i) {
        if (!stars[i]) continue;
        engine::Vec3 target = i < targetScaleValues.size() ? targetScaleValues[i] : engine::Vec3{1.0f, 1.0f, 1.0f};
        engine::ParticleBurst* particle = i < starParticleSystems.size() ? starParticleSystems[i].get() : nullptr;
        // The three stars start 100, 120 and 140 units from their places.
        float offset = kBaseOffset + kOffsetPerStar * static_cast<float>(i);
        // Only the third star carries the callback, so with one or two stars this animation never
        // runs it; callers must not wait for it then.
        std::function<void()> onAppeared = i == kThirdStar ? callBack : nullptr;
        engine::Sequence one = DoAnimation(*stars[i], particle, target * 2.0f, target, offset, std::move(onAppeared));
        if (i == 0) {
            sequence.Append(one);
        } else {
            // Insert takes a time from the start of the sequence, so the stars overlap: the second
            // begins at 0.1 and the third at 0.2 seconds.
            sequence.Insert(kStarStagger * static_cast<double>(i), one);
        }
    }
    return sequence;
}

engine::Sequence StarArea::DoAnimation(engine::Image& star, engine::ParticleBurst* particle, engine::Vec3 fromScale,
                                       engine::Vec3 targetScale, float offset, std::function<void()> onAppeared) {
    engine::Image* image = &star;
    engine::RectTransform& rect = star.rectTransform();
    // The present position is taken as the resting place, so the star must not be in mid-move when
    // this is called. The start values below apply at once, keeping a star invisible while it
    // waits for its turn.
    engine::Vec2 home = rect.anchoredPosition;
    image->color = image->color.WithAlpha(0.0f);
    star.transform().SetLocalScale(fromScale);
    rect.anchoredPosition = home + engine::Vec2{offset, 0.0f};

    engine::Ref<engine::ParticleBurst> burst = particle;
    engine::Tween fade = engine::TweenTo(
        image, [image] { return image->color.a; }, [image](float a) { image->color = image->color.WithAlpha(a); }, 1.0f,
        kFadeSeconds);
    engine::RectTransform* moved = &rect;
    engine::Tween back = engine::TweenTo(
        moved, [moved] { return moved->anchoredPosition; }, [moved](engine::Vec2 p) { moved->anchoredPosition = p; }, home,
        kMoveSeconds);
    engine::Ref<StarArea> self = this;
    // The references are checked when the move ends, as the area or the burst may have been
    // destroyed by then.
    back.OnComplete([self, burst, onAppeared] {
        if (self) self->ShowParticleAnim(burst.get(), onAppeared);
    });
    engine::Tween grow = engine::TweenScale(star.transform(), targetScale, kScaleSeconds).SetEase(engine::Ease::OutBack);

    engine::Sequence sequence = engine::MakeSequence(gameObject().world());
    // The fade (0 to 0.1 s) and the move (0 to 0.2 s) start together, and the growth runs from 0.1
    // to 0.5 s. The burst therefore plays while the star is still settling from double size.
    sequence.Append(fade).Join(back).Insert(kScaleDelay, grow);
    return sequence;
}

void StarArea::ShowParticleAnim(engine::ParticleBurst* particle, std::function<void()> animCallBack) {
    // Affects the clock of the whole world, not just the stars.
    gameObject().world().clock().SetTimeScale(1.0);
    if (particle) {
        particle->gameObject().SetActive(true);
        particle->Play();
    }
    if (animCallBack) Timer::Schedule(kCallbackDelay, std::move(animCallBack), this);
}

}  // namespace tamblin
