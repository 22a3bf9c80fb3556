#pragma once
// Turns the frame's touches and mouse into pointer events for widgets: enter and exit, down, up,
// click, and begin drag, drag, end drag once a press has moved past the drag threshold. Every
// finger is a pointer of its own; the mouse is one more (PointerEventData::kMousePointerId).

#include <map>
#include <vector>

#include "engine/ui/GraphicVisit.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Input;
class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    float pixelDragThreshold = 10.0f;

    // Runs once a frame, after the input was read.
    void Process(const Input& input);

    // True while a pointer (a held finger or the mouse) is over a widget that takes pointer hits.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;
    // The pointers now held down.
    std::vector<const PointerEventData*> pressedPointers() const;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        std::vector<Ref<GameObject>> hovered;  // the entered object and every object above it
    };

    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p, bool isTouch);
    void Hover(Pointer& p, GameObject* target);
    void Locate(Pointer& p, Vec2 position);

    UiSystem& ui_;
    std::map<int, Pointer> pointers_;
    std::vector<GraphicVisit> visits_;  // the graphics as this frame's pointers see them
    // Working lists kept from frame to frame.
    std::vector<GameObject*> chain_;
    std::vector<int> seen_;
};

}  // namespace engine
