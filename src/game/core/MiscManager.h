#pragma once
// Persistent host for timers that have no other owner (see Timer::Schedule).

#include "game/core/MonoSingleton.h"

namespace tamblin {

class MiscManager final : public MonoSingleton<MiscManager> {};

}  // namespace tamblin
