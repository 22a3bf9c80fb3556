#pragma once
// A transition that closes the screen down to a small cut-out and opens it again, 0.4 s each way:
// the mask image's scale sizes the window left open, 9.5 showing the whole screen and (1, 2) a slot.

#include "engine/core/Object.h"
#include "game/shell/TransitionBase.h"

namespace engine {
class Image;
}

namespace tamblin {

class CutOutTransition final : public TransitionBase {
public:
    static constexpr double Duration = 0.4;
    static constexpr float OpenScale = 9.5f;

    // The window of the cover; the cover's panels hang around it and scale with it.
    engine::Ref<engine::Image> maskImage;

    TransitionType GetTransitionType() const override { return TransitionType::CutOut; }
    // Without a mask the cover counts as closed (or open) at once.
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace tamblin
