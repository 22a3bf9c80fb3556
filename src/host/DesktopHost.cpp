/*
 * Answers the game's bridge calls from a table of registered methods, which the constructor fills
 * through HostActivity and RegisterSmallClasses. A call goes through methods_ and returns its
 * result at once; what happens later, such as an ad closing, goes back through Send into the
 * message queue. A hook at the start of the frame advances the timer and the overlay, and those
 * ticks produce such later messages.
 */
#include "host/DesktopHost.h"

#include "engine/core/World.h"
#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/media/VideoRecorder.h"
#include "game/shell/AndroidAPI.h"
#include "host/HostActivity.h"
#include "host/HostFiles.h"
#include "host/VideoPlayer.h"

namespace tamblin::host {

using Args = BridgeArgs;

// Members are built in the header's order, so options_ and dataDir_ exist before the members that
// use them. The parameter `options` has been moved from by then: read options_ instead.
DesktopHost::DesktopHost(engine::World& world, HostOptions options)
    : world_(world),
      options_(std::move(options)),
      dataDir_(engine::DataPaths::PersistentDataPath()),
      messages_(world),
      analytics_(dataDir_ / "analytics.jsonl"),
      settings_(dataDir_ / "host_state.json"),
      overlay_(
          options_, [this](const std::string& o, const std::string& m, const std::string& a) { Send(o, m, a); },
          [this](const std::string& sku) {
              // Other products change no setting here.
              if (sku == RemoveAdsSku) settings_.SetRemoveAdsOwned();
          }),
      recorder_(std::make_unique<engine::VideoRecorder>(world, dataDir_ / "RecordingCache", !options_.headless)) {
    overlay_.sheet.play = [this](const std::string& path) { PlayVideo(path); };
    HostActivity::Register(methods_, *this);
    RegisterSmallClasses();
    hook_ = world_.AddFrameHook(engine::FramePhase::FrameStart, [this] {
        timer_.Tick();
        overlay_.Tick();
    });
}

// The hook captures this, so it has to go before the members it ticks are destroyed.
DesktopHost::~DesktopHost() { world_.RemoveFrameHook(hook_); }

void DesktopHost::PlayVideo(const std::string& path) {
    std::error_code ec;
    // Location and extension are tested first, so a path elsewhere is refused with the same
    // message whether or not the file exists.
    if (!HostFiles::IsInside(path, dataDir_) || std::filesystem::path(path).extension() != ".mp4") {
        engine::Log::Warning("Video '{0}' not played: not a replay of the data directory", path);
    } else if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Warning("Video '{0}' cannot be played: no such file", path);
    } else if (options_.headless) {
        engine::Log::Info("Playing video '{0}'", path);
    } else {
        VideoPlayer::Play(path);
    }
}

void DesktopHost::RegisterSmallClasses() {
    const std::string utility = AndroidAPI::UtilityClassName;
    methods_.Add(utility, "log", "S", [](const Args& a) { engine::Log::Info("{0}", HostMethods::Str(a, 0)); });
    methods_.Add(utility, "recordRatingTriggerEventTimes", "", [this](const Args& a) {
        analytics_.Write("recordRatingTriggerEventTimes", a);
        overlay_.rating.RecordWin();
    });
    methods_.Add(utility, "ratingUsOnTrigger", "", [this](const Args&) { return overlay_.rating.ShowIfNecessary(); });

    const std::string analytics = AndroidAPI::AnalyticsClassName;
    // The lambdas outlive the loop, but the captured pointer refers to a string literal, which
    // lasts as long as the program.
    for (const char* method : {"sendEvents", "sendRealTimeEvents"}) {
        methods_.Add(analytics, method, "SSS", [this, method](const Args& a) { analytics_.Write(method, a); });
    }

    const std::string ads = AndroidAPI::AdBridgeClassName;
    methods_.Add(ads, "loadAd", "I", [this](const Args& a) { overlay_.ad.Load(HostMethods::Int(a, 0)); });
    methods_.Add(ads, "showAd", "I", [this](const Args& a) { overlay_.ad.Show(HostMethods::Int(a, 0)); });
    // Both queries get the same answer, which is false while the id is on screen or used up.
    for (const char* method : {"isAdLoaded", "isAdLoadedWhenShow"}) {
        methods_.Add(ads, method, "I", [this](const Args& a) { return overlay_.ad.IsLoaded(HostMethods::Int(a, 0)); });
    }
    methods_.Add(ads, "isLoadAdOnVideoClose", "I", [](const Args&) { return true; });
    methods_.Add(ads, "logMsg", "S", [](const Args& a) { engine::Log::Info("{0}", HostMethods::Str(a, 0)); });

    const std::string levels = AndroidAPI::LevelBridgeClassName;
    methods_.Add(levels, "getLevelData", "", [](const Args&) { return std::string(); });
    methods_.Add(levels, "isNeedUpdate", "", [](const Args&) { return false; });
}

bool DesktopHost::OpenClass(const std::string& className) { return methods_.HasClass(className); }

void DesktopHost::CallStatic(const std::string& className, const std::string& method, const BridgeArgs& args) {
    methods_.Call(className, method, args, HostMethods::Result::Void);
}

bool DesktopHost::CallStaticBool(const std::string& className, const std::string& method, const BridgeArgs& args) {
    // std::get throws std::bad_variant_access if the result holds another type, so Result::Bool
    // and bool must stay in step; the same goes for the two calls below.
    return std::get<bool>(methods_.Call(className, method, args, HostMethods::Result::Bool));
}

std::int32_t DesktopHost::CallStaticInt(const std::string& className, const std::string& method,
                                        const BridgeArgs& args) {
    return std::get<std::int32_t>(methods_.Call(className, method, args, HostMethods::Result::Int));
}

std::optional<std::string> DesktopHost::CallStaticString(const std::string& className, const std::string& method,
                                                         const BridgeArgs& args) {
    return std::get<std::optional<std::string>>(methods_.Call(className, method, args, HostMethods::Result::String));
}

void DesktopHost::Send(const std::string& object, const std::string& method, const std::string& argument) {
    messages_.Post(object, method, argument);
}

std::optional<std::string> DesktopHost::RemoteConfig() const {
    const bool given = !options_.remoteConfig.empty();
    std::filesystem::path file = given ? std::filesystem::path(options_.remoteConfig) : dataDir_ / "remote_config.json";
    std::error_code ec;
    auto text = HostFiles::Read(file, ec);
    // A missing file counts as a failure only when the option named it; a missing default file is
    // normal. Other errors are reported in both cases.
    bool report = ec && (given || ec != std::errc::no_such_file_or_directory);
    if (report && ec != remoteConfigError_) {
        engine::Log::Error("Remote configuration '{0}' unreadable: {1}", file.string(), ec.message());
    }
    // A successful read clears the stored error, so a file that fails, recovers and fails again
    // the same way is logged twice, while two such failures in a row are logged once.
    remoteConfigError_ = report ? ec : std::error_code();
    return text;
}

}  // namespace tamblin::host
