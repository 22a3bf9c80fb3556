#pragma once
// Scales a root canvas with the screen: a constant factor, or the screen measured against a
// reference resolution (1080x1920 by default), matching its width (0), its height (1) or between.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Widget units to screen pixels at the current screen size.
    float ComputeScaleFactor() const;
};

}  // namespace engine
