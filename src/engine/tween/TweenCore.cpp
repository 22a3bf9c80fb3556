/*
 * Moves a tween along its time line and runs its callbacks. Tick turns frame time into a position,
 * Goto goes there, Forward cuts the way into loops, and Segment hands each piece to the derived
 * class's Apply. A callback may kill the tween in the middle of a step, so the step checks for
 * that and stops. Completing or restarting from inside a step is noted in pending_ and done by
 * Guarded once the step is over.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine::detail {

namespace {
// A frame that jumps over more loops than this (a stall, or a very short endless loop) plays only
// the last of them; the others are counted.
constexpr int64_t kMaxLoopsPerStep = 64;
}  // namespace

void TweenCore::SetLoops(int loops, LoopType type) {
    if (LogIfNested("given loops")) return;
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetDelay(double seconds) {
    if (LogIfNested("given a delay")) return;
    delay_ = std::max(seconds, 0.0);
    if (!started_) delayLeft_ = delay_;
}

void TweenCore::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    hasTarget_ = target != nullptr;
    auto* component = dynamic_cast<Component*>(target);
    // Kept only to compare addresses; HasTarget looks at target_ first, so it is not compared once
    // the target is destroyed.
    targetGroup_ = component ? static_cast<const Object*>(&component->gameObject()) : target;
}

void TweenCore::SetEase(Ease ease, float) {
    Log::Warning("A sequence runs on its own time line; its ease {0} is not used", EaseName(ease));
}

double TweenCore::fullDuration() const {
    if (duration_ <= 0.0) return 0.0;  // over at once, however many loops it has
    return loops_ < 0 ? kEndless : duration_ * loops_;
}

bool TweenCore::HasTarget(const Object* object) const {
    if (!target_ || object == nullptr) return false;
    return target_.get() == object || targetGroup_ == object;
}

// KillNow marks only the tween it is called on, so tweens inside a killed sequence learn of it by
// walking up their parents.
bool TweenCore::dead() const {
    for (const TweenCore* t = this; t; t = t->parent_) {
        if (t->killed_) return true;
    }
    return false;
}

bool TweenCore::LogIfNested(const char* what) const {
    if (!parent_) return false;
    Log::Warning("A tween inside a sequence cannot be {0}; its sequence controls it", what);
    return true;
}

bool TweenCore::Invoke(const std::function<void()>& callback, const char* name) {
    if (callback && !dead()) {
        auto copy = callback;  // the callback may replace or drop itself
        try {
            copy();
        } catch (const std::exception& e) {
            Log::Error("A tween's {0} callback failed: {1}", name, e.what());
        } catch (...) {
            Log::Error("A tween's {0} callback failed", name);
        }
    }
    return !dead();
}

void TweenCore::Split(double position, int64_t& loop, double& inLoop) const {
    if (duration_ <= 0.0 || position <= 0.0) {
        loop = 0;
        inLoop = 0.0;
        return;
    }
    if (position >= fullDuration()) {
        loop = loops_ - 1;
        inLoop = duration_;
        return;
    }
    loop = static_cast<int64_t>(std::floor(position / duration_));
    inLoop = position - static_cast<double>(loop) * duration_;
    if (inLoop < kTimeEpsilon && loop > 0) {
        // A loop boundary belongs to the loop that ends there.
        --loop;
        inLoop = duration_;
    } else if (inLoop > duration_ - kTimeEpsilon) {
        inLoop = duration_;
    }
}

void TweenCore::Segment(int64_t loop, double from, double to, bool fresh) {
    // With a duration of 2, moving from 0.5 to 1.5 in loop 1 is shown as 1.5 to 0.5.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        from = duration_ - from;
        to = duration_ - to;
    }
    Apply(from, to, fresh);
}

void TweenCore::Forward(double from, double to) {
    int64_t l0 = 0, l1 = 0;
    double i0 = 0.0, i1 = 0.0;
    Split(from, l0, i0);
    Split(to, l1, i1);
    if (l0 == l1) {
        Segment(l0, i0, i1, fresh_);
        return;
    }
    Segment(l0, i0, duration_, fresh_);
    for (int64_t loop = l0 + 1; loop <= l1; ++loop) {
        if (dead()) return;
        ++completedLoops_;
        if (!Invoke(onStepComplete, "loop")) return;
        // Going from loop 0 to loop 100, loop 1 finds 99 left, adds 98 to the count and jumps to
        // 99; the next round is loop 100, so completedLoops_ ends at 100 with OnStepComplete run
        // twice.
        if (loop < l1 && l1 - loop > kMaxLoopsPerStep) {
            completedLoops_ += l1 - loop - 1;
            loop = l1 - 1;
            continue;
        }
        if (loopType_ == LoopType::Restart) OnLoopRestart();
        bool last = loop == l1;
        // A Yoyo loop begins where the last one ended, so only a Restart loop has a start not yet
        // shown.
        Segment(loop, 0.0, last ? i1 : duration_, loopType_ == LoopType::Restart);
    }
}

void TweenCore::Goto(double target) {
    double full = fullDuration();
    target = std::max(target, 0.0);
    if (target > full - kTimeEpsilon) target = full;

    // RewindAll leaves started_ set, so a restart neither reads the start values again nor repeats
    // OnStart.
    if (!started_) {
        started_ = true;
        Startup();
        if (!Invoke(onStart, "start")) return;
    }
    double from = position_;
    // A fresh tween goes on even when it does not move, so that its start is shown and one of zero
    // length can complete.
    if (!fresh_ && target == from) return;

    if (target >= from) {
        Forward(from, target);
    } else {
        int64_t l0 = 0, l1 = 0;
        double i0 = 0.0, i1 = 0.0;
        Split(from, l0, i0);
        Split(target, l1, i1);
        Segment(l1, l0 == l1 ? i0 : duration_, i1, false);
        completedLoops_ = std::min<int64_t>(completedLoops_, l1);
        complete_ = false;
    }
    if (dead()) return;
    // Set after Forward, so loop callbacks inside it still see the position from before the step.
    position_ = target;
    fresh_ = false;
    if (!Invoke(onUpdate, "update")) return;

    if (target >= full && !complete_) {
        complete_ = true;
        ++completedLoops_;
        if (!Invoke(onStepComplete, "loop")) return;
        Invoke(onComplete, "complete");
    }
}

void TweenCore::GotoNested(double localPosition) {
    if (dead()) return;
    Goto(localPosition);
}

void TweenCore::RewindAll() {
    if (started_) RewindContent();
    position_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    fresh_ = true;
}

template <class F>
void TweenCore::Guarded(F&& step) {
    updating_ = true;
    step();
    // Cleared before the request is carried out: with updating_ still set, Complete, Kill and
    // Restart would only note it again.
    updating_ = false;
    Pending pending = pending_;
    pending_ = Pending::None;
    if (killed_) return;
    switch (pending) {
        case Pending::None: break;
        case Pending::Complete: Complete(); break;
        case Pending::CompleteAndKill: Kill(true); break;
        case Pending::Restart: Restart(); break;
    }
}

void TweenCore::Tick(double delta) {
    if (killed_ || parent_ || !playing_ || complete_) return;
    // Checked before the delta, so the loss of the target is noticed even while the time scale is
    // 0.
    if (targetLost()) {
        KillNow();
        return;
    }
    if (delta <= 0.0) return;
    if (delayLeft_ > 0.0) {
        delayLeft_ -= delta;
        if (delayLeft_ > kTimeEpsilon) return;
        // Time beyond the delay goes to the tween: 0.01 s left and a frame of 0.016 s start it
        // 0.006 s in.
        delta = std::max(-delayLeft_, 0.0);
        delayLeft_ = 0.0;
    }
    Guarded([&] { Goto(position_ + delta); });
    // A Restart asked for in OnComplete has already run and cleared complete_, so such a tween is
    // not killed.
    if (!killed_ && complete_ && autoKill_ && !updating_) KillNow();
}

void TweenCore::CompleteNow() {
    if (complete_) return;
    delayLeft_ = 0.0;
    double full = fullDuration();
    double target = full;
    if (full == kEndless) {
        // An endless tween completes at the end of the loop it is in.
        int64_t loop = 0;
        double inLoop = 0.0;
        Split(position_, loop, inLoop);
        // At 2.3 s with loops of 1 s this is loop 2, so the target is 3.0 s. Goto cannot reach an
        // infinite full duration, which is why completion is set by hand below.
        target = static_cast<double>(loop + 1) * duration_;
    }
    Guarded([&] {
        Goto(target);
        if (full == kEndless && !dead()) {
            complete_ = true;
            Invoke(onComplete, "complete");
        }
    });
}

void TweenCore::Complete() {
    if (killed_ || LogIfNested("completed")) return;
    if (updating_) {
        if (pending_ == Pending::None) pending_ = Pending::Complete;
        return;
    }
    CompleteNow();
    if (!killed_ && complete_ && autoKill_) KillNow();
}

// Without `complete` this takes effect at once, even inside the tween's own callbacks; Invoke then
// returns false and the step ends.
void TweenCore::Kill(bool complete) {
    if (killed_ || LogIfNested("killed")) return;
    if (complete && !complete_) {
        if (updating_) {
            pending_ = Pending::CompleteAndKill;
            return;
        }
        CompleteNow();
        if (killed_) return;
    }
    KillNow();
}

void TweenCore::KillNow() {
    if (killed_) return;
    // Set before the callback, so a Kill from inside it does nothing. The callbacks stay held
    // until the runner's Sweep calls Release.
    killed_ = true;
    playing_ = false;
    auto onKilled = onKill;
    if (onKilled) {
        try {
            onKilled();
        } catch (const std::exception& e) {
            Log::Error("A tween's kill callback failed: {0}", e.what());
        }
    }
}

void TweenCore::Pause() {
    if (!LogIfNested("paused")) playing_ = false;
}

void TweenCore::Play() {
    if (!LogIfNested("played")) playing_ = true;
}

void TweenCore::Restart() {
    if (killed_ || LogIfNested("restarted")) return;
    if (updating_) {
        pending_ = Pending::Restart;
        return;
    }
    RewindAll();
    delayLeft_ = delay_;
    playing_ = true;
}

void TweenCore::Abandon() {
    killed_ = true;
    playing_ = false;
    Release();
}

// An override has to call this one too, as ValueTween's does, or the callbacks stay held.
void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine::detail
