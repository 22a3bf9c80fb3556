/*
 * Turns the events queued since the last frame into the current touch and mouse state. BeginFrame
 * first ages the old state, then takes over the queue and applies, in order, each event the filter
 * lets through. Events queued while the filter runs land in the emptied queue and wait for the
 * next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Input& Input::Current() { return World::Current().input(); }

void Input::BeginFrame() {
    // Lifted fingers leave; the rest stand still unless an event moves them.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouseDown_ = mouseUp_ = backPressed_ = false;

    frameEvents_.swap(queued_);
    queued_.clear();
    for (const InputEvent& e : frameEvents_) {
        if (filter_ && filter_(e)) continue;
        switch (e.kind) {
            case InputEvent::Kind::Touch: ApplyTouch(e); break;
            case InputEvent::Kind::MouseMove: mousePosition_ = e.position; break;
            case InputEvent::Kind::MouseDown:
                mousePosition_ = e.position;
                mouseHeld_ = mouseDown_ = true;
                break;
            case InputEvent::Kind::MouseUp:
                mousePosition_ = e.position;
                // Only the held state is cleared: a press and release within one frame leave both
                // the down and up flags set, so a quick click is still seen.
                mouseHeld_ = false;
                mouseUp_ = true;
                break;
            case InputEvent::Kind::Back: backPressed_ = true; break;
        }
    }
}

void Input::ApplyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.phase == TouchPhase::Began) {
        // The refused finger gets no entry, so the lookup drops its later moves and its lift too,
        // even once the other finger is gone.
        if (!multiTouchEnabled_ && it == touches_.end() && !touches_.empty()) return;
        if (it != touches_.end()) touches_.erase(it);
        touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
        return;
    }
    if (it == touches_.end()) return;  // a move or lift of a finger that never came down
    it->deltaPosition = e.position - it->position;
    it->position = e.position;
    // A finger that began this frame keeps Began even if it also moved.
    if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // A finger that comes down and lifts within one frame shows just Ended, and the next
        // BeginFrame removes it.
        it->phase = e.phase;
    }
}

}  // namespace engine
