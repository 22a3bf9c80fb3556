#pragma once
// A transition that closes the screen down to a small cut-out and opens it again, 0.4 s each way.
// The mask's scale sizes the window left open: 9.5 shows the whole screen, (1, 2) covers it.

#include "engine/math/Vector.h"
#include "game/shell/TransitionBase.h"

namespace tamblin {

class CutOutTransition final : public TransitionBase {
public:
    static constexpr double Duration = 0.4;
    static constexpr float OpenScale = 9.5f;

    // Local scale of the mask image.
    engine::Vec3 maskImage{OpenScale, OpenScale, 0.0f};

    TransitionType GetTransitionType() const override { return TransitionType::CutOut; }
    void OnEnter() override;
    void OnExit() override;

protected:
    void Draw() const override;
};

}  // namespace tamblin
