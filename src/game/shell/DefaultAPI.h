/*
 * Declares the implementation that DontDestroyLoader falls back to when it has no bridge and no
 * interface is installed yet. It overrides the whole interface, so it can be created directly with
 * no arguments. Its answers do not depend on earlier calls; the win flag affects only what is
 * logged.
 */
#pragma once
// The platform interface without any phone side: it logs and answers with fixed values.

#include "game/shell/IPlatformAPI.h"

namespace tamblin {

// A pure virtual operation added to IPlatformAPI needs an override here as well, or this class
// becomes abstract and the loader's make_shared no longer compiles.
class DefaultAPI : public IPlatformAPI {
public:
    void Initialize() override;
    int GetBuildNumber() override;
    void LogEvent(const std::string& eventStr, const std::string& key, const std::string& value) override;
    void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void ReportRealTimeEvent(const std::string& category, const std::string& action,
                             const std::string& label) override;
    void RecordAppEvent(const std::string& name) override;
    void RecordLog(const std::string& str) override;
    // Has an effect once per object; a newly made DefaultAPI starts counting again.
    void RecordWin(bool isFirst) override;
    void RecordGameWinForRating() override;
    bool IsAdFreeUser() override;
    // Gives nothing, not an empty string, so callers must check the optional before reading it.
    std::optional<std::string> GetReferKeyword() override;
    bool ShowRatingIfNecessary() override;
    void ShowGameCenter(bool isShowLocalVideo, int level, bool isWin, const std::string& imgPath,
                        const std::string& videoPath, const std::string& ink) override;
    std::string GetCachedPath() override;
    // Also creates the folder, so this call touches the disk and is more than a plain getter.
    std::string GetImageSavePath() override;
    std::string GetVideoSavePath() override;
    void DeleteSharedVideoFile(const std::string& videoPath) override;
    // Asks the real file system, so the answer can change between calls.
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
    // The view id is ignored: each view gets the same answer here, as it does in the other ad
    // calls.
    bool IsAdLoaded(int viewId) override;
    bool IsAdLoadedWhenShow(int viewId) override;
    bool IsLoadAdOnVideoClose(int viewId) override;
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
    // Set by the first RecordWin and not cleared again, so it lasts as long as the object.
    bool hasWon = false;
    // Nothing in this class changes it, so GetBuildNumber returns 0.
    int buildNumber = 0;
};

}  // namespace tamblin
