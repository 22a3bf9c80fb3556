/*
 * Both answers are asked of GameRecord on each call, so they follow progress made since the list
 * was built.
 */
#include "game/levels/LevelCellInfo.h"

#include "game/levels/GameRecord.h"

namespace tamblin {

bool LevelCellInfo::IsPassed() const { return GameRecord::IsPassed(Level); }

bool LevelCellInfo::IsLocked() const { return !GameRecord::IsAvailble(Level); }

}  // namespace tamblin
