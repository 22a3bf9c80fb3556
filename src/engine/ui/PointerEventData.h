#pragma once
// One pointer (a finger, or the mouse) as the event system tracks it from press to release; handed
// to every pointer handler.

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = 0;           // the finger id, or kMousePointerId
    Vec2 position;               // screen pixels from the bottom-left corner
    Vec2 delta;                  // movement since the last frame
    Vec2 pressPosition;          // where the press began
    double clickTime = 0.0;      // unscaled time of the last click
    int clickCount = 0;

    Ref<GameObject> pointerCurrentRaycast;  // the widget under the pointer now
    Ref<GameObject> pointerEnter;           // the widget the pointer last entered
    Ref<GameObject> pointerPress;           // the object that took the press (down, or else click, handler)
    Ref<GameObject> rawPointerPress;        // the widget that was hit at the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag

    bool eligibleForClick = false;  // cleared once a drag starts elsewhere
    bool dragging = false;
    bool useDragThreshold = true;   // an initialize-potential-drag handler may clear it
    Camera* pressEventCamera = nullptr;  // the canvas's camera, or null for an overlay canvas

    bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
};

}  // namespace engine
