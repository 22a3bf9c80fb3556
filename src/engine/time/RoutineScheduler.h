#pragma once
// Runs the routines of a world and wakes each one when what it waits for has come.

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Clock;
class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);

    // Wakes routines waiting for the next frame, for time, or for a condition.
    void ResumeFrame();
    // Wakes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Drops routines whose host is gone or inactive.
    void DropOrphans();

    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        Ref<Component> host;
        const Component* hostAddress;
        Routine::Handle root;
        bool stopRequested = false;  // stopped while it was running; dropped after its step
    };

    bool IsReady(Routine::promise_type& leaf, bool endOfFrame) const;
    // Resumes the innermost waiting routine of `root` if ready; true when `root` has finished.
    bool Step(Routine::Handle root, bool endOfFrame);
    void Resume(bool endOfFrame);
    void Finish(Entry& entry);
    void StopEntry(Entry& entry);

    const Clock& clock_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    uint64_t runningId_ = 0;
};

}  // namespace engine
