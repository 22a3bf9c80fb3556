#pragma once
// What the player did this frame: touches with finger ids and phases, the mouse, the back key.
// Backends and tests queue raw events; BeginFrame turns them into this frame's state.

#include <functional>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

struct InputEvent {
    enum class Kind { Touch, MouseMove, MouseDown, MouseUp, Back };
    Kind kind = Kind::Touch;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;  // touches only
    Vec2 position;
};

class Input {
public:
    // The current world's input.
    static Input& Current();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    Vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return mouseHeld_; }
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButtonUp() const { return mouseUp_; }
    // The back key (Escape on a desktop) went down this frame.
    bool backPressed() const { return backPressed_; }

    // With multi-touch off, a finger that comes down while another is down is ignored throughout.
    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // Events take effect at the next BeginFrame, in the order queued.
    void Queue(const InputEvent& event) { queued_.push_back(event); }
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
        Queue({InputEvent::Kind::Touch, fingerId, phase, position});
    }
    void QueueMouseMove(Vec2 position) { Queue({InputEvent::Kind::MouseMove, 0, TouchPhase::Moved, position}); }
    void QueueMouseDown(Vec2 position) { Queue({InputEvent::Kind::MouseDown, 0, TouchPhase::Began, position}); }
    void QueueMouseUp(Vec2 position) { Queue({InputEvent::Kind::MouseUp, 0, TouchPhase::Ended, position}); }
    void QueueBack() { Queue({InputEvent::Kind::Back, 0, TouchPhase::Began, {}}); }

    // Sees each event as it is about to take effect; one for which it answers true is taken away
    // from the game. Taken events stay in frameEvents(), so a replay meets the filter again.
    // One filter at a time: whatever draws over the game and takes presses (the desktop host).
    using EventFilter = std::function<bool(const InputEvent&)>;
    void SetEventFilter(EventFilter filter) { filter_ = std::move(filter); }

    void BeginFrame();
    // The events that made this frame's state, for recording.
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

private:
    void ApplyTouch(const InputEvent& e);

    EventFilter filter_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    bool backPressed_ = false;
    bool multiTouchEnabled_ = true;
};

}  // namespace engine
