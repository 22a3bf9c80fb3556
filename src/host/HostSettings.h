#pragma once
// What the desktop host keeps between runs, as the phone keeps it for the game: whether
// notifications are on and whether ad removal was bought. Stored in host_state.json.

#include <filesystem>

namespace tamblin::host {

class HostSettings {
public:
    // Reads the file; a missing or unreadable one gives the defaults.
    explicit HostSettings(std::filesystem::path file);

    bool notificationOn() const { return notificationOn_; }
    void SetNotificationOn(bool on);
    bool removeAdsOwned() const { return removeAdsOwned_; }
    void SetRemoveAdsOwned();

private:
    void Save() const;

    std::filesystem::path file_;
    bool notificationOn_ = true;
    bool removeAdsOwned_ = false;
};

}  // namespace tamblin::host
