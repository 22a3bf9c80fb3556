/*
 * Adds up ink and attempts for one level at a time; recording another level replaces the log.
 */
#include "game/gameplay/LevelInkData.h"

#include <fmt/format.h>

namespace tamblin {

LevelInkData& LevelInkData::Instance() {
    static LevelInkData instance;
    return instance;
}

// Two unfinished attempts at level 5 with 30 and 20 ink leave 50 and 2, which GetWastedInkLog(5)
// writes as "50@3".
void LevelInkData::RecordUnfinishedLevel(int level, int ink) {
    if (level == currentLevel) {
        currentConsumedInk += ink;
        retryCount += 1;
        return;
    }
    currentLevel = level;
    currentConsumedInk = ink;
    retryCount = 1;
}

void LevelInkData::RecordFailLevel(int level) {
    // A repeated failure keeps the ink already logged.
    if (level == currentLevel) return;
    currentLevel = level;
    currentConsumedInk = 0;
    retryCount = 0;
}

void LevelInkData::Clear() {
    currentLevel = 0;
    currentConsumedInk = 0;
    retryCount = 0;
}

std::string LevelInkData::GetWastedInkLog(int level) const {
    if (level != currentLevel) return "0@1";
    return fmt::format("{0}@{1}", currentConsumedInk, retryCount + 1);
}

}  // namespace tamblin
