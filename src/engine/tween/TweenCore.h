#pragma once
// The shared machinery of every tween: timing, delay, loops, play state, callbacks and the link to a
// target object. Value tweens and sequences derive from it; game code holds Tween and Sequence
// handles (Tween.h), never a core.
//
// Times are in seconds. A tween's position runs from 0 to its full duration (one loop's duration
// times the loop count); a tween inside a sequence has no delay of its own and is moved by its
// sequence; a root tween is moved by its world's tween runner every frame.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop starts again from the beginning
    Yoyo,     // every other loop plays backwards
};

namespace detail {

class SequenceCore;

// Positions this close to a boundary count as on it, so that frames of 1/60 s add up to the
// durations written in decimals (12 frames are 0.2 s).
inline constexpr double kTimeEpsilon = 1e-6;
inline constexpr double kEndless = std::numeric_limits<double>::infinity();

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Timing settings (loops, delay) are fixed once the tween is inside a sequence.
    void SetLoops(int loops, LoopType type);
    void SetDelay(double seconds);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetTarget(Object* target);
    virtual void SetEase(Ease ease, float overshoot);

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    double duration() const { return duration_; }  // one loop
    double fullDuration() const;                   // every loop; kEndless for endless loops
    double delay() const { return delay_; }
    double position() const { return position_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int64_t completedLoops() const { return completedLoops_; }
    bool unscaled() const { return unscaled_; }

    bool killed() const { return dead(); }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_ && !complete_ && !dead(); }
    bool nested() const { return parent_ != nullptr; }
    // The target was set and has been destroyed since.
    bool targetLost() const { return hasTarget_ && !target_; }
    // The target, or the game object of a component target: what KillTweens matches against.
    bool HasTarget(const Object* object) const;

    // Control of a root tween (ignored, with a warning, for a tween inside a sequence).
    void Tick(double delta);
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    // Kills without callbacks and drops everything held; for the runner when its world goes.
    void Abandon();
    // Drops callbacks and captured state of a killed tween, breaking any cycle through them.
    virtual void Release();

    // Moves a tween inside a sequence to `localPosition` (clamped to its full duration).
    void GotoNested(double localPosition);
    // Puts a tween back to its start without callbacks: position 0, loops and completion reset.
    void RewindAll();
    void AttachTo(SequenceCore* parent) { parent_ = parent; }
    const SequenceCore* parent() const { return parent_; }

protected:
    // Reads start values; runs once, the first time the tween is reached.
    virtual void Startup() {}
    // Shows the tween at in-loop position `to`, coming from `from` (both already mirrored for a
    // backward loop). `fresh` means `from` itself has not been shown yet (first start, or a restart).
    virtual void Apply(double from, double to, bool fresh) = 0;
    // Puts the content back to its start without callbacks (start values shown again).
    virtual void RewindContent() {}
    // Called when a Restart loop begins again.
    virtual void OnLoopRestart() { RewindContent(); }

    // Runs a callback, logging what escapes it; true while the tween is still alive afterwards.
    bool Invoke(const std::function<void()>& callback, const char* name);
    // This tween, or a sequence it is inside, has been killed.
    bool dead() const;
    bool LogIfNested(const char* what) const;

    double duration_ = 0.0;

private:
    // What a control call made from inside the tween's own callbacks asks for once the step is over.
    enum class Pending { None, Complete, CompleteAndKill, Restart };

    void Goto(double target);
    void Forward(double from, double to);
    void Segment(int64_t loop, double from, double to, bool fresh);
    void Split(double position, int64_t& loop, double& inLoop) const;
    void CompleteNow();
    void KillNow();
    template <class F>
    void Guarded(F&& step);

    SequenceCore* parent_ = nullptr;
    Ref<Object> target_;
    const Object* targetGroup_ = nullptr;  // the game object of a component target
    bool hasTarget_ = false;

    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0.0;
    double delayLeft_ = 0.0;
    bool unscaled_ = false;
    bool autoKill_ = true;

    double position_ = 0.0;
    int64_t completedLoops_ = 0;
    bool started_ = false;
    bool fresh_ = true;
    bool complete_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool updating_ = false;
    Pending pending_ = Pending::None;
};

}  // namespace detail
}  // namespace engine
