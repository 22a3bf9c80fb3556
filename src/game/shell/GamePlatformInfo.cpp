#include "game/shell/GamePlatformInfo.h"

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/GameRecord.h"

namespace tamblin {

PlatformGameInfo GamePlatformInfo() {
    PlatformGameInfo info;
    info.currentLevel = [] { return GameRecord::CurrentLevel(); };
    // The stored balance, written after every change. Not the remote start balance: reading that
    // asks for the remote configuration, which is the request being built.
    info.coinCount = [] { return CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 0); };
    info.levelIdOf = [](int order) { return GameRecord::GetRealLevelId(order); };
    return info;
}

}  // namespace tamblin
