/*
 * Holds both settings in memory, read once at construction, and passes each change on to its own
 * home. A change made there by other code is not seen until the instance is rebuilt.
 */
#include "game/core/GameOptions.h"

#include <memory>

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

namespace {
std::unique_ptr<GameOptions> g_instance;
}  // namespace

GameOptions& GameOptions::Instance() {
    if (!g_instance) g_instance = std::make_unique<GameOptions>();
    return *g_instance;
}

// References obtained earlier from Instance() dangle after this.
void GameOptions::ResetForTests() { g_instance.reset(); }

GameOptions::GameOptions()
    : isSoundOn(CPlayerPrefs::GetBool(PrefKeys::OPTIONS_SOUND_ON, true)),
      isNotificationOn(Reg::PlatformAPI && Reg::PlatformAPI->IsNotificationOn()) {}

void GameOptions::SetIsSoundOn(bool value) {
    if (value == isSoundOn) return;
    isSoundOn = value;
    CPlayerPrefs::SetBool(PrefKeys::OPTIONS_SOUND_ON, value);
}

void GameOptions::SetIsNotificationOn(bool value) {
    if (value == isNotificationOn) return;
    isNotificationOn = value;
    // Without a platform interface the new value lasts only as long as this object.
    if (Reg::PlatformAPI) Reg::PlatformAPI->SetIsNotificationOn(value);
}

}  // namespace tamblin
