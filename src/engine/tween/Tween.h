#pragma once
// Handles to tweens and sequences, the way game code holds and drives them.
//
//   Transform& face = button->transform();
//   Sequence s = MakeSequence();
//   s.Append(TweenScale(face, 1.2f, 0.2).SetEase(Ease::OutBack))
//    .AppendInterval(0.1)
//    .Join(TweenLocalRotate(face, 10.0f, 0.2))
//    .AppendCallback([this] { ShowBrightFace(); });
//   s.SetLoops(-1).SetUpdate(true);  // forever, on real time
//   ...
//   s.Kill();
//
// A handle is cheap to copy and may outlive its tween: once the tween is killed (or has completed
// with auto-kill on, the default) every call on the handle does nothing and IsActive() is false. An
// empty handle (default-constructed) behaves the same. A new tween plays from the next tween update
// of its world (after LateUpdate), on game time unless SetUpdate(true).

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class World;

// Settings, control and state shared by Tween and Sequence; setters return the handle for chaining.
template <class Self>
class TweenControls {
public:
    // Refers to a tween (which may since have been killed).
    explicit operator bool() const { return core_ != nullptr; }

    // loops: the number of plays; -1 plays forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return Do([&](auto& c) { c.SetLoops(loops, type); }); }
    // Waits this long before the first play; inside a sequence it shifts the tween's place instead.
    Self& SetDelay(double seconds) { return Do([&](auto& c) { c.SetDelay(seconds); }); }
    // true: runs on real (unscaled) time, so it plays while the time scale is 0.
    Self& SetUpdate(bool unscaledTime) { return Do([&](auto& c) { c.SetUnscaled(unscaledTime); }); }
    // false: a completed tween stays (paused at its end) until killed, and can be restarted.
    Self& SetAutoKill(bool autoKill) { return Do([&](auto& c) { c.SetAutoKill(autoKill); }); }
    // Ties the tween to an object: once the object is destroyed the tween is killed, without
    // completing. Shortcut tweens are already tied to what they move.
    Self& SetTarget(Object* target) { return Do([&](auto& c) { c.SetTarget(target); }); }

    // OnStart runs once, when the tween is first reached (after its delay); OnUpdate after every
    // step; OnStepComplete at the end of every loop; OnComplete at the end of the last one; OnKill
    // when a root tween is killed, auto-killed at its end, or stopped by the loss of its target.
    // What a callback throws is logged and the tween goes on.
    Self& OnStart(std::function<void()> f) { return Do([&](auto& c) { c.onStart = std::move(f); }); }
    Self& OnUpdate(std::function<void()> f) { return Do([&](auto& c) { c.onUpdate = std::move(f); }); }
    Self& OnStepComplete(std::function<void()> f) { return Do([&](auto& c) { c.onStepComplete = std::move(f); }); }
    Self& OnComplete(std::function<void()> f) { return Do([&](auto& c) { c.onComplete = std::move(f); }); }
    Self& OnKill(std::function<void()> f) { return Do([&](auto& c) { c.onKill = std::move(f); }); }

    // Stops the tween for good. With `complete`, it first jumps to its end (an endless one to the
    // end of its current loop), running the callbacks on the way and OnComplete. The control calls
    // are for root tweens: a tween inside a sequence is driven by its sequence and ignores them.
    void Kill(bool complete = false) const { if (core_) core_->Kill(complete); }
    // Jumps to the end (see Kill); killed afterwards when auto-kill is on.
    void Complete() const { if (core_) core_->Complete(); }
    void Pause() const { if (core_) core_->Pause(); }
    void Play() const { if (core_) core_->Play(); }
    // Back to the start values and playing again, delay included.
    void Restart() const { if (core_) core_->Restart(); }

    bool IsActive() const { return core_ && !core_->killed(); }
    bool IsPlaying() const { return core_ && core_->playing(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    // One loop, or every loop (-1 for endless).
    double Duration(bool includeLoops = true) const {
        if (!core_) return 0.0;
        if (!includeLoops) return core_->duration();
        double full = core_->fullDuration();
        return full == detail::kEndless ? -1.0 : full;
    }
    double Elapsed() const { return core_ ? core_->position() : 0.0; }
    int CompletedLoops() const { return core_ ? static_cast<int>(core_->completedLoops()) : 0; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    template <class F>
    Self& Do(F&& f) {
        if (core_ && !core_->killed()) f(*core_);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    // The default ease is kDefaultEase; `overshoot` is for the back eases.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        return Do([&](auto& c) { c.SetEase(ease, overshoot); });
    }
};

// A time line of tweens, intervals and callbacks, played as one tween. See SequenceCore.h for how
// items are placed; items can be added until the sequence first plays.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    // A sequence nests in another one as a tween.
    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

private:
    friend Sequence MakeSequence(World& world);
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
    template <class F>
    Sequence& Edit(F&& f);
};

// A new, empty sequence in the current world (or the given one).
Sequence MakeSequence();
Sequence MakeSequence(World& world);

}  // namespace engine
