#include "game/core/GameOptions.h"

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"

namespace tamblin {

namespace {
GameOptions::NotificationSwitch& InstalledSwitch() {
    static GameOptions::NotificationSwitch s;
    return s;
}
}  // namespace

GameOptions& GameOptions::Instance() {
    static GameOptions instance(InstalledSwitch());
    return instance;
}

void GameOptions::SetNotificationSwitch(NotificationSwitch notificationSwitch) {
    InstalledSwitch() = std::move(notificationSwitch);
}

GameOptions::GameOptions(NotificationSwitch notificationSwitch)
    : notifications_(std::move(notificationSwitch)),
      isSoundOn(CPlayerPrefs::GetBool(PrefKeys::OPTIONS_SOUND_ON, true)),
      isNotificationOn(notifications_.isOn && notifications_.isOn()) {}

void GameOptions::SetIsSoundOn(bool value) {
    if (value == isSoundOn) return;
    isSoundOn = value;
    CPlayerPrefs::SetBool(PrefKeys::OPTIONS_SOUND_ON, value);
}

void GameOptions::SetIsNotificationOn(bool value) {
    if (value == isNotificationOn) return;
    isNotificationOn = value;
    if (notifications_.setOn) notifications_.setOn(value);
}

}  // namespace tamblin
