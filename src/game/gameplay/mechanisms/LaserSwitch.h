#pragma once
// The button that switches lasers off: the first time the ball strikes it, every laser it names
// goes away, and so does the button.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tamblin {

class Laser;

class LaserSwitch final : public engine::Component {
public:
    std::vector<engine::Ref<Laser>> lasers;
    bool alreadySwitch = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace tamblin
