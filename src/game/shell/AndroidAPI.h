/*
 * Declares the platform object the game talks to: callers use the IPlatformAPI operations, and
 * private helpers carry them to the bridge by class and method name. The operations share five
 * handles, one per phone class, which stay empty until Initialize opens the classes. A handle
 * decides for its whole group: with only the activity open, its operations work while ad calls are
 * dropped and ad questions answer no. PlatformGameInfo supplies the level and coin numbers that
 * some operations send.
 */
#pragma once
// The platform interface over the phone side's five classes, reached through an AndroidBridge.
// An operation whose class could not be opened answers with a fixed value and calls nothing.

#include <functional>
#include <string>

#include "game/shell/AndroidBridge.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

// What some operations send that the game knows and the caller does not pass.
struct PlatformGameInfo {
    // Asked each time an operation needs the value, not once at construction.
    std::function<int()> currentLevel;     // the current level order
    std::function<int()> coinCount;        // the coin balance
    std::function<int(int)> levelIdOf;     // level order -> level id
};

class AndroidAPI final : public IPlatformAPI {
public:
    // The names go to the bridge unchanged, both to open a class and to name it in later calls, so
    // renaming a phone class needs the same change here.
    static constexpr const char* ActivityClassName = "com.quarvel.game.PlayerHostActivity";
    static constexpr const char* UtilityClassName = "com.quarvel.game.util.Utility";
    static constexpr const char* AnalyticsClassName = "com.quarvel.game.analytics.AnalyticsHelper";
    static constexpr const char* AdBridgeClassName = "com.quarvel.game.adbridge.GameAdBridge";
    static constexpr const char* LevelBridgeClassName = "com.quarvel.game.adbridge.LevelBridge";

    // The bridge must outlive this object. Missing game queries read as 0.
    explicit AndroidAPI(AndroidBridge& bridge, PlatformGameInfo game = {});

    // Call before the operations that need the phone. A second call tries the classes again from
    // the first, and handles already filled keep their names if it fails.
    void Initialize() override;
    int GetBuildNumber() override;
    void LogEvent(const std::string& eventStr, const std::string& key, const std::string& value) override;
    void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void ReportRealTimeEvent(const std::string& category, const std::string& action,
                             const std::string& label) override;
    void RecordAppEvent(const std::string& name) override;
    void RecordLog(const std::string& str) override;
    // Sends at most one first win in this object's lifetime.
    void RecordWin(bool isFirst) override;
    void RecordGameWinForRating() override;
    bool IsAdFreeUser() override;
    std::optional<std::string> GetReferKeyword() override;
    bool ShowRatingIfNecessary() override;
    void ShowGameCenter(bool isShowLocalVideo, int level, bool isWin, const std::string& imgPath,
                        const std::string& videoPath, const std::string& ink) override;
    // The phone's data folder, or the game's own persistent path when the activity class is
    // missing.
    std::string GetCachedPath() override;
    std::string GetImageSavePath() override;
    std::string GetVideoSavePath() override;
    void DeleteSharedVideoFile(const std::string& videoPath) override;
    bool IsFileExist(const std::string& path) override;
    void BuyCoin(const std::string& sku) override;
    void ContactUs() override;
    void ShareApp() override;
    void RateUs() override;
    std::string GetVersionName() override;
    void ShareImage(const std::string& filePath) override;
    bool IsDeviceEnableRecord() override;
    void ClearVideoCacheFile() override;
    void ShowToastAndroid(const std::string& msg) override;
    std::string GetAppName() override;
    void LogMsg(const std::string& msg) override;
    void RecordWelBackShown() override;
    int GetWelBackRewardCount() override;
    std::string GetLevelConfigString() override;
    bool CheckLevelConfigUpdate() override;
    bool GetSwitch(const std::string& name) override;
    void TrackUserBehavior(const std::string& view, const std::string& eventname) override;
    void LoadAd(int viewId) override;
    void ShowAd(int viewId) override;
    bool IsAdLoaded(int viewId) override;
    bool IsAdLoadedWhenShow(int viewId) override;
    bool IsLoadAdOnVideoClose(int viewId) override;
    // Nothing when the activity class is missing or the phone gives no string.
    std::optional<std::string> GetConfigString(bool isForce) override;
    void UploadVideo(const std::string& videoPath, int level, bool isWin, const std::string& ink,
                     const std::string& starNum) override;
    void PlayVideo(const std::string& videoPath) override;
    bool IsNotificationOn() override;
    void SetIsNotificationOn(bool isOn) override;
    bool IsFromHintVideoNotify() override;
    bool IsFromThreestarNotify() override;
    bool IsFromLoginRewardNotify() override;
    bool IsFromChallengeNotify() override;
    bool IsFromPlayAgainNotify() override;
    bool IsFromUnlockNextChapterNotify() override;
    int GetRecommendLevel() override;
    void RecordMaxLevelCount(int count) override;
    void RecordPassedLevelInfos(const std::string& info) override;
    void RecordNone3StarPassedLevel(int level) override;
    void RecordMaxPassedLevel(int level) override;
    void ResetCurLevelRetryTimes() override;
    void RecordCurLevelFailureTimes() override;

private:
    // A class handle: the class name once it has been opened, empty while missing.
    struct Handle {
        // Serves both as the mark that the class is open and as the name sent with each call.
        std::string name;
        // Explicit, so a handle works in a condition but does not turn into a number by accident.
        explicit operator bool() const { return !name.empty(); }
    };

    void Call(const Handle& h, const char* method, const BridgeArgs& args = {});
    bool CallBool(const Handle& h, const char* method, bool without, const BridgeArgs& args = {});
    int CallInt(const Handle& h, const char* method, int without, const BridgeArgs& args = {});
    std::string CallString(const Handle& h, const char* method, const std::string& without,
                           const BridgeArgs& args = {});
    std::string LevelName(int level) const;

    // Held by reference and not owned.
    AndroidBridge& bridge_;
    // Its queries may be unset, so they are tested before each use.
    PlatformGameInfo game_;
    // The handles stand in the order Initialize opens them. The activity comes first, so if it
    // fails none of the others is tried.
    Handle activityClass;
    Handle androidUtility;
    Handle analyticsHelperClass;
    Handle adBridgeClass;
    Handle levelBridgeClass;
    // Set by the first RecordWin, whatever its argument, and not reset by this class.
    bool hasWon = false;
    int buildNumber = 0;
};

}  // namespace tamblin
