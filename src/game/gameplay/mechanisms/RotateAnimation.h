#pragma once
// Spins its object about the view axis at `speed` degrees a second of real time, so it keeps
// turning while a dialog has stopped the game.

#include "engine/core/Component.h"

namespace tamblin {

class RotateAnimation final : public engine::Component {
public:
    float speed = -75.0f;  // degrees a second; negative turns clockwise

    void Update() override;
};

}  // namespace tamblin
