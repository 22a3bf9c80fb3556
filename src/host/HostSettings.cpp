/*
 * Loads two flags from a JSON file when constructed and writes the whole file again after each
 * change. Whatever cannot be read leaves the defaults in place.
 */
#include "host/HostSettings.h"

#include <nlohmann/json.hpp>

#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"
#include "host/HostFiles.h"

namespace tamblin::host {

HostSettings::HostSettings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    std::optional<std::string> text = HostFiles::Read(file_, ec);
    if (!text) {
        // A missing file is normal before the first save, so it gives no warning.
        if (ec != std::errc::no_such_file_or_directory) {
            engine::Log::Warning("Host settings '{0}' unreadable ({1}); using defaults", file_.string(), ec.message());
        }
        return;
    }
    // With exceptions off, a failed parse gives a discarded value, which the object test refuses
    // too.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning("Host settings '{0}' unreadable; using defaults", file_.string());
        return;
    }
    // A flag of another type, such as 1, counts as missing and does not disturb the other flag.
    auto flag = [&doc](const char* key, bool fallback) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_boolean() ? it->get<bool>() : fallback;
    };
    notificationOn_ = flag("notificationOn", true);
    removeAdsOwned_ = flag("removeAdsOwned", false);
}

void HostSettings::SetNotificationOn(bool on) {
    notificationOn_ = on;
    Save();
}

void HostSettings::SetRemoveAdsOwned() {
    removeAdsOwned_ = true;
    Save();
}

void HostSettings::Save() const {
    nlohmann::json doc{{"notificationOn", notificationOn_}, {"removeAdsOwned", removeAdsOwned_}};
    if (!engine::AtomicFile::Write(file_, doc.dump(2))) engine::Log::Error("Save file '{0}' failed!", file_.string());
}

}  // namespace tamblin::host
