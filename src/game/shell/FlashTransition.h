#pragma once
// A transition that fades the screen to black and back, 0.16 s each way.

#include "engine/math/Color.h"
#include "game/shell/TransitionBase.h"

namespace tamblin {

class FlashTransition final : public TransitionBase {
public:
    static constexpr double Duration = 0.16;

    // The colour of the full-screen image; its alpha is what the transition animates.
    engine::Color targetImage = engine::Color::Black().WithAlpha(0.0f);

    TransitionType GetTransitionType() const override { return TransitionType::Flash; }
    void OnEnter() override;
    void OnExit() override;

protected:
    void Draw() const override;
};

}  // namespace tamblin
