/*
 * Maps a screen point into a widget's local space and tests it against the widget's rectangle,
 * bringing the transform chain up to date before the conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera*,
                                                              Vec2& local) {
    Vec3 s = rect.transform().lossyScale();
    // A scale near zero on either axis cannot be inverted, so this returns before `local` is
    // written.
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    const_cast<RectTransform&>(rect).SyncUp();
    local = rect.ScreenToLocal(screen);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
