/*
 * Defines the calls through which game code reaches the platform, with the implementation held in
 * Reg::PlatformAPI. DontDestroyLoader installs one at start-up, over the bridge or as DefaultAPI,
 * unless a host has already put its own there. Until then the pointer may be null, which is why
 * ImageUtil tests it before each use. Callers see only this type, so they behave the same
 * whichever implementation is behind it.
 */
#pragma once
// The only way from the game to the phone's side of the application: analytics, ads, purchases,
// file locations, notifications, remote configuration and the solution sheet.

#include <optional>
#include <string>

namespace tamblin {

// Operations are declared in the interface's slot order.
class IPlatformAPI {
public:
    // Virtual so that an implementation deleted through a pointer to this interface is destroyed
    // completely.
    virtual ~IPlatformAPI() = default;

    // The loader calls this right after it creates an implementation, before it makes the template
    // objects; it does not call it on one that a host installed.
    virtual void Initialize() = 0;
    virtual int GetBuildNumber() = 0;
    virtual void LogEvent(const std::string& eventStr, const std::string& key, const std::string& value) = 0;
    virtual void ReportEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) = 0;
    virtual void RecordAppEvent(const std::string& name) = 0;
    virtual void RecordLog(const std::string& str) = 0;
    virtual void RecordWin(bool isFirst) = 0;
    virtual void RecordGameWinForRating() = 0;
    virtual bool IsAdFreeUser() = 0;
    // An empty optional means there is no keyword, which stays distinct from a keyword that is an
    // empty string.
    virtual std::optional<std::string> GetReferKeyword() = 0;
    virtual bool ShowRatingIfNecessary() = 0;
    virtual void ShowGameCenter(bool isShowLocalVideo, int level, bool isWin, const std::string& imgPath,
                                const std::string& videoPath, const std::string& ink) = 0;
    virtual std::string GetCachedPath() = 0;
    // ImageUtil asks for this each time it builds a screenshot path, so an implementation should
    // expect repeated calls.
    virtual std::string GetImageSavePath() = 0;
    // The loader reads this once at start-up into Reg::videoSavedPath, and ImageUtil builds the
    // video path from that copy.
    virtual std::string GetVideoSavePath() = 0;
    virtual void DeleteSharedVideoFile(const std::string& videoPath) = 0;
    virtual bool IsFileExist(const std::string& path) = 0;
    virtual void BuyCoin(const std::string& sku) = 0;
    virtual void ContactUs() = 0;
    virtual void ShareApp() = 0;
    virtual void RateUs() = 0;
    virtual std::string GetVersionName() = 0;
    virtual void ShareImage(const std::string& filePath) = 0;
    virtual bool IsDeviceEnableRecord() = 0;
    virtual void ClearVideoCacheFile() = 0;
    virtual void ShowToastAndroid(const std::string& msg) = 0;
    // The name becomes part of a file name: ImageUtil adds ".mp4" to it, so "appname" gives
    // "appname.mp4". It must therefore hold only characters that a file name allows.
    virtual std::string GetAppName() = 0;
    virtual void LogMsg(const std::string& msg) = 0;
    virtual void RecordWelBackShown() = 0;
    virtual int GetWelBackRewardCount() = 0;
    virtual std::string GetLevelConfigString() = 0;
    virtual bool CheckLevelConfigUpdate() = 0;
    virtual bool GetSwitch(const std::string& name) = 0;
    virtual void TrackUserBehavior(const std::string& view, const std::string& eventname) = 0;
    virtual void LoadAd(int viewId) = 0;
    virtual void ShowAd(int viewId) = 0;
    virtual bool IsAdLoaded(int viewId) = 0;
    virtual bool IsAdLoadedWhenShow(int viewId) = 0;
    virtual bool IsLoadAdOnVideoClose(int viewId) = 0;
    // The remote configuration as JSON text; nothing when there is none.
    virtual std::optional<std::string> GetConfigString(bool isForce) = 0;
    virtual void UploadVideo(const std::string& videoPath, int level, bool isWin, const std::string& ink,
                             const std::string& starNum) = 0;
    virtual void PlayVideo(const std::string& videoPath) = 0;
    virtual bool IsNotificationOn() = 0;
    virtual void SetIsNotificationOn(bool isOn) = 0;
    virtual bool IsFromHintVideoNotify() = 0;
    virtual bool IsFromThreestarNotify() = 0;
    virtual bool IsFromLoginRewardNotify() = 0;
    virtual bool IsFromChallengeNotify() = 0;
    virtual bool IsFromPlayAgainNotify() = 0;
    virtual bool IsFromUnlockNextChapterNotify() = 0;
    virtual int GetRecommendLevel() = 0;
    virtual void RecordMaxLevelCount(int count) = 0;
    virtual void RecordPassedLevelInfos(const std::string& info) = 0;
    virtual void RecordNone3StarPassedLevel(int level) = 0;
    virtual void RecordMaxPassedLevel(int level) = 0;
    virtual void ResetCurLevelRetryTimes() = 0;
    virtual void RecordCurLevelFailureTimes() = 0;
};

}  // namespace tamblin
