#include "host/HostActivity.h"

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/media/VideoRecorder.h"
#include "game/shell/AndroidAPI.h"
#include "host/DesktopHost.h"
#include "host/HostFiles.h"

namespace tamblin::host {

namespace {

using Args = BridgeArgs;

const std::string& S(const Args& a, std::size_t i) { return HostMethods::Str(a, i); }

void RegisterRecords(HostMethods& m, DesktopHost& host, const std::string& cls) {
    // Everything the phone side would count or forward to its analytics back end.
    struct Record {
        const char* method;
        const char* signature;
    };
    // logEvent appears twice because it is called with two signatures; both forms are written
    // under the same method name with the arguments that came.
    const Record records[] = {
        {"logEvent", "SSS"},           {"logEvent", "S"},
        {"trackUserBehavior", "SS"},   {"recordFirstWin", ""},
        {"recordMaxLevelCount", "I"},  {"recordMaxPassedLevel", "I"},
        {"recordNone3StarPassedLevel", "I"}, {"recordPassedLevelInfos", "S"},
        {"resetCurLevelRetryTimes", ""}, {"recordCurLevelFailureTimes", "I"},
        {"recordWelcomeBack", ""},
    };
    for (const Record& r : records) {
        // The lambda captures this pointer rather than `r`: the records array is gone when it
        // runs, while the string literal remains.
        const char* method = r.method;
        m.Add(cls, method, r.signature, [&host, method](const Args& a) { host.analytics().Write(method, a); });
    }
    m.Add(cls, "getLoginRewardStars", "", [](const Args&) { return 0; });
}

void RegisterSocial(HostMethods& m, DesktopHost& host, const std::string& cls) {
    m.Add(cls, "rateUs", "", [](const Args&) { engine::Log::Info("Rate us"); });
    m.Add(cls, "sendFeedback", "", [](const Args&) { engine::Log::Info("Send feedback"); });
    m.Add(cls, "shareApp", "", [](const Args&) { engine::Log::Info("Share app"); });
    m.Add(cls, "shareImg", "S", [](const Args& a) { engine::Log::Info("Share image '{0}'", S(a, 0)); });
    m.Add(cls, "showToast", "S", [&host](const Args& a) { host.overlay().toasts.Show(S(a, 0)); });
    m.Add(cls, "buyInk", "S", [&host](const Args& a) { host.overlay().purchase.Start(S(a, 0)); });
    m.Add(cls, "getRemoveAdsUnlocked", "", [&host](const Args&) { return host.settings().removeAdsOwned(); });
    m.Add(cls, "getVersionName", "", [](const Args&) { return std::string("1.0"); });
    m.Add(cls, "getAppName", "", [](const Args&) { return std::string("tamblin"); });
    m.Add(cls, "showSheet", "SSSSSSS", [&host](const Args& a) {
        SolutionSheet::Page page;
        page.levelName = S(a, 1);
        // atoi gives 0 for text that does not start with a number; "12" gives 12.
        page.levelOrder = std::atoi(S(a, 2).c_str());
        page.isWin = S(a, 3) == "1";
        // The first argument decides whether the page gets its media: unless it is "1", arguments
        // 4 and 5 are ignored and both fields keep their defaults.
        if (S(a, 0) == "1") {
            page.screenshot = S(a, 4);
            page.video = S(a, 5);
        }
        page.ink = S(a, 6);
        host.overlay().sheet.Open(std::move(page));
    });
}

void RegisterFiles(HostMethods& m, DesktopHost& host, const std::string& cls) {
    m.Add(cls, "getDataFilesDir", "", [&host](const Args&) { return host.dataDir().string(); });
    m.Add(cls, "getImageSavePath", "", [&host](const Args&) {
        // The path comes back even when the directory cannot be created; that failure is only
        // logged.
        return HostFiles::Directory(host.dataDir() / "StreamingAssets" / "ScreenShotImage");
    });
    m.Add(cls, "getVideoSavePath", "",
          [&host](const Args&) { return HostFiles::Directory(host.dataDir() / "StreamingAssets" / "Video"); });
    m.Add(cls, "isFileExist", "S", [](const Args& a) {
        std::error_code ec;
        // The error_code overload answers false on an error instead of throwing into the bridge
        // call.
        return std::filesystem::exists(S(a, 0), ec);
    });
    m.Add(cls, "isEnableRecord", "", [](const Args&) { return true; });
    m.Add(cls, "clearVideoCacheFile", "", [&host](const Args&) { host.recorder().ClearCache(); });
    // The result page lets go of the copy of the replay the phone shared when it closes. The desktop
    // shares no copy, so the replay itself stays where the game keeps it.
    m.Add(cls, "deleteVideo", "S", [](const Args& a) { engine::Log::Info("Shared video '{0}' let go; the replay stays", S(a, 0)); });
    m.Add(cls, "playVideo", "S", [&host](const Args& a) { host.PlayVideo(S(a, 0)); });
    m.Add(cls, "uploadVideo", "SSSSS", [&host](const Args& a) {
        std::error_code ec;
        // A missing file ends here without a message to the game, so uploadSuccess follows only
        // when the file was there.
        if (!std::filesystem::is_regular_file(S(a, 0), ec)) {
            engine::Log::Warning("Video '{0}' cannot be uploaded: no such file", S(a, 0));
            return;
        }
        engine::Log::Info("Uploading video '{0}' of {1}", S(a, 0), S(a, 1));
        // The call returns at once and the answer comes later: the 60th timer tick from now queues
        // the message, and the queue delivers it at the start of the next frame.
        host.timer().After(DesktopHost::UploadFrames, [&host] { host.Send(AdBridgeObject, "uploadSuccess", ""); });
    });
}

void RegisterLaunch(HostMethods& m, DesktopHost& host, const std::string& cls) {
    struct Launch {
        const char* method;
        const char* from;
    };
    // Pairs a query with the launch source it answers to. The sources differ, so a launch from
    // "threestar" makes isGamePlayNotify true and the other four false.
    const Launch launches[] = {{"isHintVideoNotify", "hint"},     {"isGamePlayNotify", "threestar"},
                               {"isLoginRewardNotify", "loginreward"}, {"isChallengeNotify", "challenge"},
                               {"isPlayAgainNotify", "playagain"}};
    for (const Launch& l : launches) {
        std::string from = l.from;
        m.Add(cls, l.method, "", [&host, from](const Args&) { return host.options().launchedFrom == from; });
    }
    m.Add(cls, "isUnlockNextChapterNotify", "", [](const Args&) { return false; });
    m.Add(cls, "getLevelFromGamePlayNotify", "", [&host](const Args&) { return host.options().recommendLevel; });
    m.Add(cls, "isNotificationOn", "", [&host](const Args&) { return host.settings().notificationOn(); });
    // Any nonzero value turns notifications on.
    m.Add(cls, "setIsNotificationOn", "I",
          [&host](const Args& a) { host.settings().SetNotificationOn(HostMethods::Int(a, 0) != 0); });
    m.Add(cls, "getSwitch", "S", [&host](const Args& a) {
        auto it = host.options().switches.find(S(a, 0));
        // A switch that the options do not list counts as off.
        return it != host.options().switches.end() && it->second;
    });
    // The signature takes eleven strings, but the lambda ignores them: the whole document is
    // returned, or nothing when it cannot be read.
    m.Add(cls, "getConfigString", std::string(11, 'S'), [&host](const Args&) { return host.RemoteConfig(); });
}

}  // namespace

void HostActivity::Register(HostMethods& methods, DesktopHost& host) {
    const std::string cls = AndroidAPI::ActivityClassName;
    RegisterRecords(methods, host, cls);
    RegisterSocial(methods, host, cls);
    RegisterFiles(methods, host, cls);
    RegisterLaunch(methods, host, cls);
}

}  // namespace tamblin::host
