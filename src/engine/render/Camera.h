#pragma once
// An orthographic camera looking down -z at the plane: it maps screen pixels (from the bottom-left
// corner) to world units and back. `orthographicSize` is half the visible height in world units.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromBytes(0xF4, 0xEF, 0xE3);
    int depth = 0;  // cameras draw from low depth to high

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
};

}  // namespace engine
