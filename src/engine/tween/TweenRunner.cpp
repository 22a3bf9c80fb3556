/*
 * Keeps the root tweens of a world and ticks them from a LateUpdate hook. Callbacks run in the
 * middle of these loops and may add tweens, so the loops go by index up to a count taken at the
 * start, and killing only marks a tween. The list shrinks in Sweep alone, after the ticks.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/PerWorld.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Null fails both casts and gives the current world.
World& WorldOf(const Object* object) {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return go->world();
    if (auto* component = dynamic_cast<const Component*>(object)) return component->gameObject().world();
    return World::Current();
}
}  // namespace

TweenRunner::TweenRunner(World& world) {
    world.AddFrameHook(FramePhase::LateUpdate, [this, &world] {
        Update(world.clock().deltaTime(), world.clock().unscaledDeltaTime());
    });
}

TweenRunner::~TweenRunner() {
    // Handles may still share these cores; they find them killed from now on.
    for (auto& t : tweens_) t->Abandon();
}

TweenRunner& TweenRunner::Of(World& world) { return PerWorld<TweenRunner>(world); }

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::Update(double scaledDelta, double unscaledDelta) {
    // Tweens made by callbacks during this update start with the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];  // keeps it alive through its callbacks
        t->Tick(t->unscaled() ? unscaledDelta : scaledDelta);
    }
    Sweep();
}

void TweenRunner::Sweep() {
    auto gone = [](const std::shared_ptr<detail::TweenCore>& t) {
        // Dropped without Release, since the tween goes on playing in its sequence.
        if (t->nested()) return true;  // its sequence owns it now
        if (!t->killed()) return false;
        t->Release();
        return true;
    };
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    // Tweens launched by callbacks during the kills are spared.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (t->nested() || t->killed() || !t->HasTarget(target)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!t->nested()) t->Kill(complete);
    }
}

// Killed and nested tweens stay listed until the next Sweep, so the size of the list could be too
// high.
size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return !t->nested() && !t->killed(); }));
}

int KillTweens(const Object* target, bool complete) {
    if (!target) return 0;
    return TweenRunner::Of(WorldOf(target)).KillTweensOf(target, complete);
}

// The world is chosen here, once; a later SetTarget on the handle does not move the tween to
// another runner.
Tween Launch(std::shared_ptr<detail::TweenCore> tween, Object* target) {
    if (target) tween->SetTarget(target);
    TweenRunner::Of(WorldOf(target)).Add(tween);
    return Tween(std::move(tween));
}

}  // namespace engine
