#pragma once
// The phone side of the application, on the desktop: the five classes' static methods behind the
// platform bridge, and the messages they send back, delivered at the start of the next frame.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/messaging/MessageQueue.h"
#include "game/shell/AndroidBridge.h"
#include "host/AnalyticsLog.h"
#include "host/FrameTimer.h"
#include "host/HostMethods.h"
#include "host/HostOptions.h"
#include "host/HostOverlay.h"
#include "host/HostSettings.h"

namespace engine {
class VideoRecorder;
class World;
}

namespace tamblin::host {

class DesktopHost final : public AndroidBridge {
public:
    static constexpr const char* RemoveAdsSku = "no_ads_4";
    static constexpr int UploadFrames = 60;

    // Files live in the engine's persistent data directory as it is now; `world` must outlive the host.
    DesktopHost(engine::World& world, HostOptions options);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool OpenClass(const std::string& className) override;
    void CallStatic(const std::string& className, const std::string& method, const BridgeArgs& args) override;
    bool CallStaticBool(const std::string& className, const std::string& method, const BridgeArgs& args) override;
    std::int32_t CallStaticInt(const std::string& className, const std::string& method,
                               const BridgeArgs& args) override;
    std::optional<std::string> CallStaticString(const std::string& className, const std::string& method,
                                                const BridgeArgs& args) override;

    // Queues a message for the game's persistent object `object`.
    void Send(const std::string& object, const std::string& method, const std::string& argument);

    HostOverlay& overlay() { return overlay_; }
    const HostOptions& options() const { return options_; }
    HostSettings& settings() { return settings_; }
    AnalyticsLog& analytics() { return analytics_; }
    FrameTimer& timer() { return timer_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The phone's gameplay video recorder: writes into the data directory's "RecordingCache" and
    // drops frames when behind only in a window, where play runs in real time.
    engine::VideoRecorder& recorder() { return *recorder_; }
    // Shows a replay with the desktop's video player (a window only; headless runs log it). Only
    // an MP4 file of the data directory is handed on: a file opener is told nothing else.
    void PlayVideo(const std::string& path);
    // The remote configuration document: the --remote-config file, else remote_config.json in the
    // data directory, else nothing. Read afresh on every call; a failure is logged once.
    std::optional<std::string> RemoteConfig() const;

private:
    void RegisterSmallClasses();

    engine::World& world_;
    HostOptions options_;
    std::filesystem::path dataDir_;
    engine::MessageQueue messages_;  // constructed before the host's hook, so delivery runs first
    HostMethods methods_;
    AnalyticsLog analytics_;
    HostSettings settings_;
    HostOverlay overlay_;
    FrameTimer timer_;
    std::unique_ptr<engine::VideoRecorder> recorder_;
    int hook_ = 0;
    mutable std::error_code remoteConfigError_;  // the failure logged last, so it is logged once
};

}  // namespace tamblin::host
