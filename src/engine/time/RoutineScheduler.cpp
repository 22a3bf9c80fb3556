/*
 * Keeps a list of suspended coroutines and resumes each one when its wait is over. Starting a
 * routine runs it at once up to its first suspension, and only one that suspends gets an entry. A
 * pass walks the entries by index, finds the innermost child of each root, resumes it if ready and
 * then climbs to the parents. Stopping or finishing empties an entry's root, and the emptied
 * entries are swept out later. The id of the routine now running is shared state: it tells a stop
 * request whether the frame can be destroyed at once.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// The child link lives in the promise, which dies with its frame, so it is read before destroy().
// An empty handle does nothing.
void DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

// An exception_ptr can only be inspected by rethrowing it. Callers check that it is not null
// first.
void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Routine failed: {0}", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) DestroyChain(e.root);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle root = routine.release();
    if (!root) return {};
    uint64_t id = nextId_++;
    // A running routine may start another, so the outer id is put back afterwards: routine 3
    // starting routine 4 takes this through 3, 4, 3.
    uint64_t outer = std::exchange(runningId_, id);
    root.resume();
    runningId_ = outer;
    if (root.done()) {
        if (root.promise().error) LogFailure(root.promise().error);
        root.destroy();
        return {};
    }
    // This can reallocate the list, so a reference to an entry does not survive a call that may
    // start routines.
    entries_.push_back(Entry{id, Ref<Component>(&host), &host, root});
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id; });
    if (it != entries_.end()) StopEntry(*it);
}

void RoutineScheduler::StopAll(const Component& host) {
    for (auto& e : entries_) {
        if (e.hostAddress == &host) StopEntry(e);
    }
}

// The entry stays in the list with an empty root, because a stop can come from a routine that
// Resume is stepping, and erasing would shift the indices of that loop.
void RoutineScheduler::StopEntry(Entry& entry) {
    if (!entry.root) return;
    // A routine that stops itself cannot be destroyed while it runs.
    if (entry.id == runningId_) {
        entry.stopRequested = true;
        return;
    }
    DestroyChain(entry.root);
    entry.root = {};
}

bool RoutineScheduler::IsReady(Routine::promise_type& leaf, bool endOfFrame) const {
    if (endOfFrame) return leaf.wait == WaitKind::EndOfFrame;
    switch (leaf.wait) {
        // The comparison is strict: a wait set in frame 10 is ready in frame 11 at the earliest,
        // even a timed wait of zero seconds.
        case WaitKind::NextFrame: return clock_.frameCount() > leaf.frameSet;
        case WaitKind::GameTime: return clock_.frameCount() > leaf.frameSet && clock_.time() >= leaf.until;
        case WaitKind::RealTime: return clock_.frameCount() > leaf.frameSet && clock_.unscaledTime() >= leaf.until;
        case WaitKind::Until: return clock_.frameCount() > leaf.frameSet && leaf.condition && leaf.condition();
        default: return false;
    }
}

bool RoutineScheduler::Step(Routine::Handle root, bool endOfFrame) {
    std::vector<Routine::Handle> chain{root};
    while (chain.back().promise().wait == WaitKind::Child) chain.push_back(chain.back().promise().child);
    if (!IsReady(chain.back().promise(), endOfFrame)) return false;
    // Resume the leaf; each parent whose child has finished carries on at once.
    for (size_t i = chain.size(); i-- > 0;) {
        Routine::Handle h = chain[i];
        // Cleared before resuming, since the routine may set its next wait while it runs and
        // clearing afterwards would wipe that out.
        h.promise().wait = WaitKind::None;
        h.resume();
        if (!h.done()) return false;
        if (i == 0) return true;
    }
    return true;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // Routines started while resuming are not woken in this pass.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.root) continue;
        // An inactive host ends its routines for good; they do not continue when it becomes active
        // again.
        if (!e.host || e.host->isDestroying() || !e.host->gameObject().activeInHierarchy()) {
            DestroyChain(e.root);
            e.root = {};
            continue;
        }
        runningId_ = e.id;
        bool finished = Step(e.root, endOfFrame);
        runningId_ = 0;
        Entry& again = entries_[i];  // the step may have started routines and moved the list
        if (finished) {
            Finish(again);
        } else if (again.stopRequested) {
            DestroyChain(again.root);
            again.root = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
                   entries_.end());
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.root.promise().error) LogFailure(entry.root.promise().error);
    entry.root.destroy();
    entry.root = {};
}

void RoutineScheduler::ResumeFrame() { Resume(false); }
void RoutineScheduler::ResumeEndOfFrame() { Resume(true); }

// Erases entries without looking at the running id, so it belongs between passes and not inside a
// routine.
void RoutineScheduler::DropOrphans() {
    for (auto& e : entries_) {
        if (e.root && (!e.host || e.host->isDestroying() || !e.host->gameObject().activeInHierarchy())) {
            DestroyChain(e.root);
            e.root = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
                   entries_.end());
}

}  // namespace engine
