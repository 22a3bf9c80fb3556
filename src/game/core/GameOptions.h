#pragma once
// The options behind the settings dialog: sound, kept in the preference store, and notifications,
// whose switch lives on the phone's side of the application.

#include <functional>

namespace tamblin {

class GameOptions {
public:
    // Reaches the phone's notification switch.
    struct NotificationSwitch {
        std::function<bool()> isOn;
        std::function<void(bool)> setOn;
    };

    // The process-wide options, created on first use from the store and the switch installed by
    // SetNotificationSwitch (read as off when none was installed).
    static GameOptions& Instance();
    static void SetNotificationSwitch(NotificationSwitch notificationSwitch);

    explicit GameOptions(NotificationSwitch notificationSwitch);

    bool IsSoundOn() const { return isSoundOn; }
    // Unchanged values write nothing; a change is stored but not flushed.
    void SetIsSoundOn(bool value);
    void ToggleSound() { SetIsSoundOn(!isSoundOn); }

    bool IsNotificationOn() const { return isNotificationOn; }
    void SetIsNotificationOn(bool value);

private:
    NotificationSwitch notifications_;
    bool isSoundOn;
    bool isNotificationOn;
};

}  // namespace tamblin
