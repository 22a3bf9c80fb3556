#pragma once
// The game's answers to what the platform interface sends without being told: the current level
// order, the coin balance and the level id of a level order.

#include "game/shell/AndroidAPI.h"

namespace tamblin {

PlatformGameInfo GamePlatformInfo();

}  // namespace tamblin
