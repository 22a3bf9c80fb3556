#pragma once
// Fits the camera it is added to so that the visible width is 10.8 world units on any screen
// shape (a half-height of 9.6 at 9:16), and moves the bottom danger zone "Danger/Bottom" just
// below the visible bottom edge.

#include "engine/core/Component.h"

namespace tamblin {

class ResizeCamera final : public engine::Component {
public:
    static constexpr float kReferenceAspect = 0.5625f;  // 9:16
    static constexpr float kReferenceSize = 9.6f;       // half-height at the reference aspect
    static constexpr float kBottomMargin = 0.6f;        // how far below the edge the danger lies
    static constexpr const char* kBottomDangerPath = "Danger/Bottom";

    void Awake() override;

    // The orthographic size for a screen of this shape.
    static float FittedSize(int screenWidth, int screenHeight);

    // Adds the fitter to the world's main camera unless it has one already; a scene without a main
    // camera is logged.
    static void FitMainCamera(engine::World& world);
};

}  // namespace tamblin
