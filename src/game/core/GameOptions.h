#pragma once
// The options behind the settings dialog: sound, kept in the preference store, and notifications,
// whose switch lives on the phone's side of the application, reached through Reg::PlatformAPI.

namespace tamblin {

class GameOptions {
public:
    // The process-wide options, created on first use. The platform interface must be installed in
    // Reg by then; without one, notifications read as off and changes reach no switch.
    static GameOptions& Instance();
    // For tests: the next use reads the options again.
    static void ResetForTests();

    // Reads the sound option from the store and the notification switch from Reg::PlatformAPI.
    GameOptions();

    bool IsSoundOn() const { return isSoundOn; }
    // Unchanged values write nothing; a change is stored but not flushed.
    void SetIsSoundOn(bool value);
    void ToggleSound() { SetIsSoundOn(!isSoundOn); }

    bool IsNotificationOn() const { return isNotificationOn; }
    // Unchanged values do nothing; a change goes to the platform's switch, never to the store.
    void SetIsNotificationOn(bool value);

private:
    bool isSoundOn;
    bool isNotificationOn;
};

}  // namespace tamblin
