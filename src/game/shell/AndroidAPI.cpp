/*
 * Forwards platform operations to named static methods of the phone-side classes, or answers
 * locally when a class is missing. Initialize must run first: it asks the bridge to open the
 * classes and fills the handles, which are empty until then. Most operations go through Call,
 * CallBool, CallInt or CallString, which test the handle and either pass the arguments on or fall
 * back. A few add what the game knows, such as the current level, the coins or a level's name,
 * through the queries given at construction.
 */
#include "game/shell/AndroidAPI.h"

#include <exception>
#include <filesystem>

#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"
#include "game/shell/LevelName.h"

namespace tamblin {

namespace {

// Yes or no as text, for phone methods that are handed all their arguments as strings.
std::string Flag(bool value) { return value ? "1" : "0"; }

// Calling an empty std::function would throw, so an unset query reads as 0.
int Query(const std::function<int()>& query) { return query ? query() : 0; }

}  // namespace

AndroidAPI::AndroidAPI(AndroidBridge& bridge, PlatformGameInfo game) : bridge_(bridge), game_(std::move(game)) {}

void AndroidAPI::Initialize() {
    // Each handle is kept as soon as it opens; the first class that fails ends the attempt and
    // leaves the rest missing, so their operations answer as without the phone side.
    Handle* handles[] = {&activityClass, &androidUtility, &analyticsHelperClass, &adBridgeClass, &levelBridgeClass};
    // Names pair with the handles above by position, so both lists and the loop's 5 must change
    // together. The order matters too: if the third class fails, the first two work and the last
    // three stay missing.
    const char* names[] = {ActivityClassName, UtilityClassName, AnalyticsClassName, AdBridgeClassName,
                           LevelBridgeClassName};
    try {
        for (int i = 0; i < 5; ++i) {
            // A refusal ends the loop quietly; only an exception is logged. The handle gets its
            // name after the class has opened, so a failed one still tests as missing.
            if (!bridge_.OpenClass(names[i])) return;
            handles[i]->name = names[i];
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("Platform classes unavailable: {0}", e.what());
    }
}

// Without the class the call is dropped and the caller is not told.
void AndroidAPI::Call(const Handle& h, const char* method, const BridgeArgs& args) {
    if (h) bridge_.CallStatic(h.name, method, args);
}

// `without` is the answer for a missing class only; an opened class's own answer is returned
// unchanged.
bool AndroidAPI::CallBool(const Handle& h, const char* method, bool without, const BridgeArgs& args) {
    return h ? bridge_.CallStaticBool(h.name, method, args) : without;
}

int AndroidAPI::CallInt(const Handle& h, const char* method, int without, const BridgeArgs& args) {
    return h ? bridge_.CallStaticInt(h.name, method, args) : without;
}

// Two kinds of nothing: a missing class gives `without`, while an opened class that returns no
// string gives an empty one.
std::string AndroidAPI::CallString(const Handle& h, const char* method, const std::string& without,
                                   const BridgeArgs& args) {
    if (!h) return without;
    return bridge_.CallStaticString(h.name, method, args).value_or("");
}

// Without a levelIdOf query the name is built with id 0.
std::string AndroidAPI::LevelName(int level) const {
    return FormatLevelName(level, game_.levelIdOf ? game_.levelIdOf(level) : 0);
}

int AndroidAPI::GetBuildNumber() { return buildNumber; }

void AndroidAPI::LogEvent(const std::string& eventStr, const std::string& key, const std::string& value) {
    Call(activityClass, "logEvent", {eventStr, key, value});
}

void AndroidAPI::ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
    Call(analyticsHelperClass, "sendEvents", {category, action, label});
}

void AndroidAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    Call(analyticsHelperClass, "sendRealTimeEvents", {category, action, label});
}

// Shares the phone-side name logEvent with LogEvent but sends one argument instead of three.
void AndroidAPI::RecordAppEvent(const std::string& name) { Call(activityClass, "logEvent", {name}); }

void AndroidAPI::RecordLog(const std::string& str) { Call(androidUtility, "log", {str}); }

// Only the first call on this object counts. If it comes with isFirst false, nothing is sent, and
// a later call with true is ignored as well.
void AndroidAPI::RecordWin(bool isFirst) {
    if (hasWon) return;
    hasWon = true;
    if (isFirst) Call(activityClass, "recordFirstWin");
}

void AndroidAPI::RecordGameWinForRating() { Call(androidUtility, "recordRatingTriggerEventTimes"); }

bool AndroidAPI::IsAdFreeUser() { return CallBool(activityClass, "getRemoveAdsUnlocked", false); }

std::optional<std::string> AndroidAPI::GetReferKeyword() { return std::nullopt; }

bool AndroidAPI::ShowRatingIfNecessary() { return CallBool(androidUtility, "ratingUsOnTrigger", false); }

void AndroidAPI::ShowGameCenter(bool isShowLocalVideo, int level, bool isWin, const std::string& imgPath,
                                const std::string& videoPath, const std::string& ink) {
    // Call would drop this too, but leaving here spares the levelIdOf query made by LevelName.
    if (!activityClass) return;
    // The level goes twice, as its formatted name and as the bare number.
    Call(activityClass, "showSheet",
         {Flag(isShowLocalVideo), LevelName(level), std::to_string(level), Flag(isWin), imgPath, videoPath, ink});
}

std::string AndroidAPI::GetCachedPath() {
    return CallString(activityClass, "getDataFilesDir", engine::DataPaths::PersistentDataPath().string());
}

std::string AndroidAPI::GetImageSavePath() {
    // The local folder is used only without the class; an opened class that returns no string
    // gives an empty path, not this one.
    if (!activityClass) return (engine::DataPaths::PersistentDataPath() / "StreamingAssets" / "ScreenShotImage").string();
    return CallString(activityClass, "getImageSavePath", "");
}

std::string AndroidAPI::GetVideoSavePath() {
    if (!activityClass) return engine::DataPaths::PersistentDataPath().string() + "/StreamingAssets/Video";
    return CallString(activityClass, "getVideoSavePath", "");
}

void AndroidAPI::DeleteSharedVideoFile(const std::string& videoPath) { Call(activityClass, "deleteVideo", {videoPath}); }

bool AndroidAPI::IsFileExist(const std::string& path) {
    if (!activityClass) {
        // The error_code form reports a failed lookup as false instead of throwing.
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    }
    return CallBool(activityClass, "isFileExist", false, {path});
}

void AndroidAPI::BuyCoin(const std::string& sku) { Call(activityClass, "buyInk", {sku}); }

void AndroidAPI::ContactUs() { Call(activityClass, "sendFeedback"); }

void AndroidAPI::ShareApp() { Call(activityClass, "shareApp"); }

void AndroidAPI::RateUs() { Call(activityClass, "rateUs"); }

std::string AndroidAPI::GetVersionName() { return CallString(activityClass, "getVersionName", ""); }

void AndroidAPI::ShareImage(const std::string& filePath) { Call(activityClass, "shareImg", {filePath}); }

bool AndroidAPI::IsDeviceEnableRecord() { return CallBool(activityClass, "isEnableRecord", false); }

void AndroidAPI::ClearVideoCacheFile() { Call(activityClass, "clearVideoCacheFile"); }

void AndroidAPI::ShowToastAndroid(const std::string& msg) { Call(activityClass, "showToast", {msg}); }

std::string AndroidAPI::GetAppName() { return CallString(activityClass, "getAppName", "tamblin"); }

void AndroidAPI::LogMsg(const std::string& msg) { Call(adBridgeClass, "logMsg", {msg}); }

void AndroidAPI::RecordWelBackShown() { Call(activityClass, "recordWelcomeBack"); }

int AndroidAPI::GetWelBackRewardCount() { return CallInt(activityClass, "getLoginRewardStars", 0); }

std::string AndroidAPI::GetLevelConfigString() { return CallString(levelBridgeClass, "getLevelData", ""); }

// True when the class is missing, so the caller then hears that an update is needed.
bool AndroidAPI::CheckLevelConfigUpdate() { return CallBool(levelBridgeClass, "isNeedUpdate", true); }

bool AndroidAPI::GetSwitch(const std::string& name) { return CallBool(activityClass, "getSwitch", false, {name}); }

void AndroidAPI::TrackUserBehavior(const std::string& view, const std::string& eventname) {
    Call(activityClass, "trackUserBehavior", {view, eventname});
}

void AndroidAPI::LoadAd(int viewId) { Call(adBridgeClass, "loadAd", {viewId}); }

void AndroidAPI::ShowAd(int viewId) { Call(adBridgeClass, "showAd", {viewId}); }

bool AndroidAPI::IsAdLoaded(int viewId) { return CallBool(adBridgeClass, "isAdLoaded", false, {viewId}); }

bool AndroidAPI::IsAdLoadedWhenShow(int viewId) {
    return CallBool(adBridgeClass, "isAdLoadedWhenShow", false, {viewId});
}

bool AndroidAPI::IsLoadAdOnVideoClose(int viewId) {
    return CallBool(adBridgeClass, "isLoadAdOnVideoClose", false, {viewId});
}

// Skips CallString so that an absent answer stays nothing and can be told from an empty text.
std::optional<std::string> AndroidAPI::GetConfigString(bool isForce) {
    if (!activityClass) return std::nullopt;
    // Eleven strings in a fixed order: "0", the current level, the coins, seven empty ones and the
    // flag. Arguments go by position, so the empty ones keep the flag in eleventh place.
    BridgeArgs args{"0", std::to_string(Query(game_.currentLevel)), std::to_string(Query(game_.coinCount))};
    for (int i = 0; i < 7; ++i) args.emplace_back("");
    args.emplace_back(Flag(isForce));
    return bridge_.CallStaticString(activityClass.name, "getConfigString", args);
}

void AndroidAPI::UploadVideo(const std::string& videoPath, int level, bool isWin, const std::string& ink,
                             const std::string& starNum) {
    if (!activityClass) return;
    Call(activityClass, "uploadVideo", {videoPath, LevelName(level), Flag(isWin), ink, starNum});
}

void AndroidAPI::PlayVideo(const std::string& videoPath) { Call(activityClass, "playVideo", {videoPath}); }

// Reads as on when the class is missing.
bool AndroidAPI::IsNotificationOn() { return CallBool(activityClass, "isNotificationOn", true); }

void AndroidAPI::SetIsNotificationOn(bool isOn) {
    // Sent as a 32-bit number, not as the text Flag gives.
    Call(activityClass, "setIsNotificationOn", {static_cast<std::int32_t>(isOn ? 1 : 0)});
}

bool AndroidAPI::IsFromHintVideoNotify() { return CallBool(activityClass, "isHintVideoNotify", false); }

// The phone side names this notice after game play; GetRecommendLevel reads a level from the
// notice of the same name.
bool AndroidAPI::IsFromThreestarNotify() { return CallBool(activityClass, "isGamePlayNotify", false); }

bool AndroidAPI::IsFromLoginRewardNotify() { return CallBool(activityClass, "isLoginRewardNotify", false); }

bool AndroidAPI::IsFromChallengeNotify() { return CallBool(activityClass, "isChallengeNotify", false); }

bool AndroidAPI::IsFromPlayAgainNotify() { return CallBool(activityClass, "isPlayAgainNotify", false); }

bool AndroidAPI::IsFromUnlockNextChapterNotify() {
    return CallBool(activityClass, "isUnlockNextChapterNotify", false);
}

int AndroidAPI::GetRecommendLevel() { return CallInt(activityClass, "getLevelFromGamePlayNotify", 0); }

void AndroidAPI::RecordMaxLevelCount(int count) { Call(activityClass, "recordMaxLevelCount", {count}); }

void AndroidAPI::RecordPassedLevelInfos(const std::string& info) {
    Call(activityClass, "recordPassedLevelInfos", {info});
}

void AndroidAPI::RecordNone3StarPassedLevel(int level) { Call(activityClass, "recordNone3StarPassedLevel", {level}); }

void AndroidAPI::RecordMaxPassedLevel(int level) { Call(activityClass, "recordMaxPassedLevel", {level}); }

void AndroidAPI::ResetCurLevelRetryTimes() { Call(activityClass, "resetCurLevelRetryTimes"); }

void AndroidAPI::RecordCurLevelFailureTimes() {
    if (!activityClass) return;
    // Sent as an integer, where getConfigString gets the same level as text.
    Call(activityClass, "recordCurLevelFailureTimes", {Query(game_.currentLevel)});
}

}  // namespace tamblin
