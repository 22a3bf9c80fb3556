#pragma once
// A transition that fades a full-screen image to black and back, 0.16 s each way.

#include "engine/core/Object.h"
#include "game/shell/TransitionBase.h"

namespace engine {
class Image;
}

namespace tamblin {

class FlashTransition final : public TransitionBase {
public:
    static constexpr double Duration = 0.16;

    engine::Ref<engine::Image> targetImage;

    TransitionType GetTransitionType() const override { return TransitionType::Flash; }
    // Without an image the cover counts as closed (or open) at once.
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace tamblin
