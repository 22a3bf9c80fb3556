/*
 * Gives callers a chainable handle on a sequence whose time line lives in a shared core. Each
 * editing method wraps one core call in a lambda and passes it to Edit, which handles the empty
 * handle in one place. MakeSequence registers the core with the world's runner before any item is
 * added.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

template <class F>
Sequence& Sequence::Edit(F&& f) {
    // An empty handle only logs and still returns itself, so a chain of calls can go on.
    if (!core_) {
        Log::Warning("An empty sequence handle was given items; make sequences with MakeSequence()");
        return *this;
    }
    // The cast is unchecked and relies on the core being a SequenceCore, as MakeSequence creates
    // it.
    f(static_cast<detail::SequenceCore&>(*core_));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Edit([&](detail::SequenceCore& s) { s.Append(tween.core()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Edit([&](detail::SequenceCore& s) { s.Join(tween.core()); });
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    return Edit([&](detail::SequenceCore& s) { s.Insert(at, tween.core()); });
}

Sequence& Sequence::AppendInterval(double seconds) {
    return Edit([&](detail::SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(double seconds) {
    return Edit([&](detail::SequenceCore& s) { s.PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Capturing the callback by reference works because Edit runs the lambda before it returns.
    return Edit([&](detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    return Edit([&](detail::SequenceCore& s) { s.InsertCallback(at, std::move(callback)); });
}

Sequence MakeSequence() { return MakeSequence(World::Current()); }

Sequence MakeSequence(World& world) {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenRunner::Of(world).Add(core);
    return Sequence(core);
}

}  // namespace engine
