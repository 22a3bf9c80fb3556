/*
 * Wraps a task in a coroutine that waits and then calls it, and starts that coroutine on a host
 * component.
 */
#include "game/core/Timer.h"

#include "engine/log/Log.h"
#include "game/core/MiscManager.h"

#include <utility>

namespace tamblin {

namespace {
// Takes the task by value so that the suspended coroutine owns it; a reference could dangle before
// the wait ends.
engine::Routine RunAfter(float delay, std::function<void()> task) {
    co_await engine::WaitSeconds{delay};
    task();
}
}  // namespace

engine::RoutineHandle Timer::Schedule(float delay, std::function<void()> task, engine::Ref<engine::Component> behaviour) {
    engine::Component* host = behaviour && !behaviour->isDestroying() ? behaviour.get() : MiscManager::Instance();
    if (host == nullptr || host->isDestroying()) {
        engine::Log::Error("Timer.Schedule found no host for its task");
        return {};
    }
    return host->StartRoutine(RunAfter(delay, std::move(task)));
}

}  // namespace tamblin
