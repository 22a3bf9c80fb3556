#pragma once
// The target marker over the goal: disappears when the ball reaches the goal. Nothing happens when
// the ball fails.

#include "game/gameplay/TriggerOnWin.h"

namespace tamblin {

class Targeter final : public TriggerOnWin {
public:
    static constexpr const char* kTrigger = "Disappear";

    Targeter() : TriggerOnWin(kTrigger) {}
};

}  // namespace tamblin
