#pragma once
// Routines: C++20 coroutines that run over several frames, hosted by a component.
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5};      // game time: stands still while the time scale is 0
//       co_await WaitRealSeconds{0.5};  // real time
//       co_await NextFrame{};
//       co_await EndOfFrame{};
//       co_await OtherRoutine();        // runs the other routine to its end first
//   }
//
// Write routines as member functions or free functions with by-value parameters: a lambda's
// captures do not live in the coroutine frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds { double seconds = 0.0; };
struct WaitRealSeconds { double seconds = 0.0; };
struct WaitUntil { std::function<bool()> condition; };

enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        uint64_t frameSet = 0;
        std::function<bool()> condition;
        Handle child;  // owned while waiting on a child routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);

        struct ChildAwaiter {
            promise_type& parent;
            Handle child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle);
            void await_resume();
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a running routine, to stop it early.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
