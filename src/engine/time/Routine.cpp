/*
 * Records in a coroutine's promise what it waits for, then suspends it; resuming it is left to the
 * holder of the handle. An awaited child routine is instead started at once, and its parent
 * suspends just when the child has to wait.
 */
#include "engine/time/Routine.h"

#include "engine/core/World.h"

namespace engine {

namespace {
const Clock& CurrentClock() { return World::Current().clock(); }
}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    frameSet = CurrentClock().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    // Deadlines are absolute times on the chosen clock, so this one moves closer more slowly at a
    // lower time scale.
    until = CurrentClock().time() + w.seconds;
    frameSet = CurrentClock().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = WaitKind::RealTime;
    until = CurrentClock().unscaledTime() + w.seconds;
    frameSet = CurrentClock().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    frameSet = CurrentClock().frameCount();
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // The awaiter takes the handle over from the temporary Routine, and await_resume destroys it.
    return ChildAwaiter{*this, child.release()};
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle) {
    // Returning false resumes the parent at once, so awaiting an empty routine does nothing.
    if (!child) return false;
    child.resume();
    if (child.done()) return false;  // finished without waiting: carry straight on
    parent.wait = WaitKind::Child;
    parent.child = child;
    return true;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    parent.wait = WaitKind::None;
    parent.child = {};
    if (!child) return;
    // The error lives in the child's frame, so it is copied out before the frame goes and then
    // rethrown in the parent.
    std::exception_ptr error = child.promise().error;
    child.destroy();
    if (error) std::rethrow_exception(error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
