#pragma once
// Delayed actions in game time, hosted by a component so that they die with it.

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <functional>

namespace tamblin {

class Timer {
public:
    // Calls `task` once after `delay` seconds of game time (time stands still while the time scale
    // is 0; a delay of 0 or less means the next frame). Runs on `behaviour`, or on
    // MiscManager::Instance() when `behaviour` is missing or being destroyed. Returns the routine's
    // handle; an empty one (logged) when there is no host at all.
    static engine::RoutineHandle Schedule(float delay, std::function<void()> task,
                                          engine::Ref<engine::Component> behaviour = nullptr);
};

}  // namespace tamblin
