/*
 * Answers the platform calls with log lines, empty bodies and constants, so the game can make the
 * same calls with no phone behind them. Storage is the part that does real work: it creates
 * folders under the engine's persistent data path and looks up files on disk. The only state that
 * changes is the win latch, so the calls need no set order and Initialize has nothing to prepare.
 */
#include "game/shell/DefaultAPI.h"

#include <filesystem>

#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"

namespace tamblin {

namespace {

std::string CreatedDirectory(const std::filesystem::path& dir) {
    // With the error code overload a failure is reported in `ec` instead of thrown, and a
    // directory that already exists is no error. The path is returned even after a failure, so a
    // caller learns of it only from the log.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) engine::Log::Error("Create directory '{0}' failed!", dir.string());
    return dir.string();
}

}  // namespace

void DefaultAPI::Initialize() {}

int DefaultAPI::GetBuildNumber() { return buildNumber; }

void DefaultAPI::LogEvent(const std::string& eventStr, const std::string& key, const std::string& value) {
    engine::Log::Info("LogEvent:{0}, {1}, {2}", eventStr, key, value);
}

void DefaultAPI::ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
    engine::Log::Info("ReportEvent:{0}, {1}, {2}", category, action, label);
}

void DefaultAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    engine::Log::Info("ReportRealTimeEvent:{0}, {1}, {2}", category, action, label);
}

void DefaultAPI::RecordAppEvent(const std::string& name) { engine::Log::Info("RecordAppEvent:{0}", name); }

void DefaultAPI::RecordLog(const std::string& str) { engine::Log::Info("RecordLog:{0}", str); }

void DefaultAPI::RecordWin(bool isFirst) {
    // The first call sets the latch whatever `isFirst` is, and later calls return here.
    // RecordWin(true) twice logs one line; RecordWin(false) followed by RecordWin(true) logs none.
    if (hasWon) return;
    hasWon = true;
    if (isFirst) engine::Log::Info("RecordFirstWin");
}

void DefaultAPI::RecordGameWinForRating() { engine::Log::Info("RecordGameWinForRating"); }

bool DefaultAPI::IsAdFreeUser() { return false; }

std::optional<std::string> DefaultAPI::GetReferKeyword() { return std::nullopt; }

bool DefaultAPI::ShowRatingIfNecessary() { return false; }

void DefaultAPI::ShowGameCenter(bool, int, bool, const std::string&, const std::string&, const std::string&) {}

// Returns the root itself and creates nothing, unlike the two save folders below it.
std::string DefaultAPI::GetCachedPath() { return engine::DataPaths::PersistentDataPath().string(); }

std::string DefaultAPI::GetImageSavePath() {
    return CreatedDirectory(engine::DataPaths::PersistentDataPath() / "StreamingAssets" / "ScreenShotImage");
}

// Creates the folder on each call if it is absent, so a caller can write there without preparing
// it.
std::string DefaultAPI::GetVideoSavePath() {
    return CreatedDirectory(engine::DataPaths::PersistentDataPath().string() + "/StreamingAssets/Video");
}

void DefaultAPI::DeleteSharedVideoFile(const std::string&) {}

bool DefaultAPI::IsFileExist(const std::string& path) {
    std::error_code ec;
    // A path that cannot be examined counts as not existing instead of throwing. A directory
    // counts as existing too.
    return std::filesystem::exists(path, ec);
}

void DefaultAPI::BuyCoin(const std::string&) {}

void DefaultAPI::ContactUs() { engine::Log::Info("ContactUs"); }

void DefaultAPI::ShareApp() { engine::Log::Info("ShareApp"); }

void DefaultAPI::RateUs() {}

std::string DefaultAPI::GetVersionName() { return "1.0"; }

void DefaultAPI::ShareImage(const std::string& filePath) { engine::Log::Info("ShareImage:{0}", filePath); }

bool DefaultAPI::IsDeviceEnableRecord() { return true; }

void DefaultAPI::ClearVideoCacheFile() { engine::Log::Info("ClearVideoCacheFile"); }

void DefaultAPI::ShowToastAndroid(const std::string& msg) { engine::Log::Info("showToastAndroid,{0}", msg); }

std::string DefaultAPI::GetAppName() {
    engine::Log::Info("GetAppName");
    return "appname";
}

// The message goes in as an argument, not as the format string, so braces inside it are printed as
// they are.
void DefaultAPI::LogMsg(const std::string& msg) { engine::Log::Info("{0}", msg); }

void DefaultAPI::RecordWelBackShown() {}

int DefaultAPI::GetWelBackRewardCount() { return 0; }

std::string DefaultAPI::GetLevelConfigString() { return ""; }

bool DefaultAPI::CheckLevelConfigUpdate() { return false; }

bool DefaultAPI::GetSwitch(const std::string&) { return false; }

void DefaultAPI::TrackUserBehavior(const std::string& view, const std::string& eventname) {
    engine::Log::Info("{0}-{1}", view, eventname);
}

void DefaultAPI::LoadAd(int) {}

void DefaultAPI::ShowAd(int) {}

// Reports an ad as ready although LoadAd and ShowAd do nothing, so code that waits for an ad goes
// ahead and none appears.
bool DefaultAPI::IsAdLoaded(int) { return true; }

bool DefaultAPI::IsAdLoadedWhenShow(int) { return true; }

bool DefaultAPI::IsLoadAdOnVideoClose(int) { return false; }

// Answers that there is no remote configuration, whether or not the caller forces a fetch.
std::optional<std::string> DefaultAPI::GetConfigString(bool) { return std::nullopt; }

void DefaultAPI::UploadVideo(const std::string&, int, bool, const std::string&, const std::string&) {}

void DefaultAPI::PlayVideo(const std::string&) {}

bool DefaultAPI::IsNotificationOn() { return false; }

void DefaultAPI::SetIsNotificationOn(bool) {}

// This and the other notification questions answer no, so a start is never taken as coming from a
// notification.
bool DefaultAPI::IsFromHintVideoNotify() { return false; }

bool DefaultAPI::IsFromThreestarNotify() { return false; }

bool DefaultAPI::IsFromLoginRewardNotify() { return false; }

bool DefaultAPI::IsFromChallengeNotify() { return false; }

bool DefaultAPI::IsFromPlayAgainNotify() { return false; }

bool DefaultAPI::IsFromUnlockNextChapterNotify() { return false; }

int DefaultAPI::GetRecommendLevel() { return 1; }

void DefaultAPI::RecordMaxLevelCount(int) {}

void DefaultAPI::RecordPassedLevelInfos(const std::string&) {}

void DefaultAPI::RecordNone3StarPassedLevel(int) {}

void DefaultAPI::RecordMaxPassedLevel(int) {}

void DefaultAPI::ResetCurLevelRetryTimes() {}

void DefaultAPI::RecordCurLevelFailureTimes() {}

}  // namespace tamblin
