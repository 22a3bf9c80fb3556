#pragma once
// Screen points against widget rectangles. Widgets live in screen pixels, so the camera a canvas
// is attached to changes nothing here; it is taken to keep call sites in the usual shape.

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

class RectTransformUtility {
public:
    // The point in `rect`'s local space (relative to its pivot); false when the rect is scaled flat.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                   Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera = nullptr);
};

}  // namespace engine
