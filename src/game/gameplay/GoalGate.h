#pragma once
// The goal: shakes when the ball reaches it. Nothing happens when the ball fails.

#include "game/gameplay/TriggerOnWin.h"

namespace tamblin {

class GoalGate final : public TriggerOnWin {
public:
    static constexpr const char* kTrigger = "Shake";

    GoalGate() : TriggerOnWin(kTrigger) {}
};

}  // namespace tamblin
