/*
 * Builds a table of expectations for the platform interface, where each row pairs a callable
 * operation with the bridge call it should cause and the answers expected in two fallback
 * situations. Do wraps a lambda so that its result passes through an Of overload into the single
 * Answer type, while a void operation yields the same value as None. A test can then run a row on
 * some IPlatformAPI and compare answers with ==, whatever the operation returns. Building the
 * table runs no operation; that happens when a row's call is invoked.
 */
#include "PlatformTable.h"

#include "game/shell/AndroidAPI.h"

namespace tamblin::testing {

namespace {

using Text = std::optional<std::string>;

// The overload follows the static type of the value. A string literal must not be passed: const
// char* converts to bool by a standard conversion, which beats the one to std::string, so
// Of("1.0") would give true. Hence rows write Of(std::string("1.0")).
Answer Of(bool v) { return v; }
Answer Of(int v) { return v; }
// The optional is always engaged here, so Of(std::string()) stays different from an answer that
// holds no text.
Answer Of(const std::string& v) { return Text(v); }
Answer Of(const Text& v) { return v; }

// Gives lambdas with different return types one common signature, so they fit in the same row
// field. A return type that no Of overload accepts fails to compile.
template <class F>
std::function<Answer(IPlatformAPI&)> Do(F f) {
    return [f](IPlatformAPI& p) -> Answer {
        // The choice has to be made at compile time: for a void f, Of(f(p)) is ill-formed, and if
        // constexpr leaves that branch uninstantiated.
        if constexpr (std::is_void_v<decltype(f(p))>) {
            f(p);
            // Variants holding different alternatives are unequal, so this does not match false or
            // 0, and a void operation cannot pass for one that returned a default value.
            return std::monostate{};
        } else {
            return Of(f(p));
        }
    };
}

// Fills both answer columns in the rows of void operations.
const Answer None = std::monostate{};

}  // namespace

// Both strings are copied into the rows, including the capture in the IsFileExist lambda, so the
// result outlives the arguments. The file has to exist because its row expects true in both answer
// columns.
std::vector<PlatformRow> PlatformRows(const std::string& existingFile, const std::string& dataDir) {
    // With class names taken from AndroidAPI, the rows check which class an operation goes to, not
    // how that class is spelled. Method names are literals and have to be edited by hand.
    const std::string A = AndroidAPI::ActivityClassName;
    const std::string U = AndroidAPI::UtilityClassName;
    const std::string N = AndroidAPI::AnalyticsClassName;
    const std::string B = AndroidAPI::AdBridgeClassName;
    const std::string L = AndroidAPI::LevelBridgeClassName;
    // A text answer with no text in it. It equals neither None, which holds another alternative,
    // nor Of(std::string()), which holds an engaged empty string.
    const Text nothing;
    // For dataDir "/d" this is "/d/StreamingAssets/ScreenShotImage", expected both without the
    // class and off the device.
    const std::string imageDir = dataDir + "/StreamingAssets/ScreenShotImage";
    const std::string videoDir = dataDir + "/StreamingAssets/Video";
    using P = IPlatformAPI;

    // Fields are positional, and the two answers share a type, so swapping them still compiles:
    // without the class comes first, off-device second. Level texts are written out: order 7 has
    // id 7 + 24 = 31, hence "L007_031", and order 5 has id 29, hence "L005_029". "12" and "345" in
    // GetConfigString repeat CurrentLevel and Coins, so a change to those constants needs these
    // strings edited too. Quotes matter in the arguments: true is expected as the text "1" in
    // ShowGameCenter but as the number 1 in SetIsNotificationOn.
    return {
        {"GetBuildNumber", Do([](P& p) { return p.GetBuildNumber(); }), "", "", {}, 0, 0, {}},
        {"LogEvent", Do([](P& p) { p.LogEvent("e", "k", "v"); }), A, "logEvent", {"e", "k", "v"}, None, None,
         {"LogEvent:e, k, v"}},
        {"ReportEvent", Do([](P& p) { p.ReportEvent("pause_dialog", "clk_close", ""); }), N, "sendEvents",
         {"pause_dialog", "clk_close", ""}, None, None, {"ReportEvent:pause_dialog, clk_close, "}},
        {"ReportRealTimeEvent", Do([](P& p) { p.ReportRealTimeEvent("shop", "coin_pack_5", "success"); }), N,
         "sendRealTimeEvents", {"shop", "coin_pack_5", "success"}, None, None,
         {"ReportRealTimeEvent:shop, coin_pack_5, success"}},
        {"RecordAppEvent", Do([](P& p) { p.RecordAppEvent("boot"); }), A, "logEvent", {"boot"}, None, None,
         {"RecordAppEvent:boot"}},
        {"RecordLog", Do([](P& p) { p.RecordLog("hello"); }), U, "log", {"hello"}, None, None, {"RecordLog:hello"}},
        {"RecordWin", Do([](P& p) { p.RecordWin(true); }), A, "recordFirstWin", {}, None, None, {"RecordFirstWin"}},
        {"RecordGameWinForRating", Do([](P& p) { p.RecordGameWinForRating(); }), U, "recordRatingTriggerEventTimes",
         {}, None, None, {"RecordGameWinForRating"}},
        {"IsAdFreeUser", Do([](P& p) { return p.IsAdFreeUser(); }), A, "getRemoveAdsUnlocked", {}, false, false, {}},
        {"GetReferKeyword", Do([](P& p) { return p.GetReferKeyword(); }), "", "", {}, nothing, nothing, {}},
        {"ShowRatingIfNecessary", Do([](P& p) { return p.ShowRatingIfNecessary(); }), U, "ratingUsOnTrigger", {},
         false, false, {}},
        {"ShowGameCenter", Do([](P& p) { p.ShowGameCenter(true, 7, true, "img.png", "v.mp4", "123.5"); }), A,
         "showSheet", {"1", "L007_031", "7", "1", "img.png", "v.mp4", "123.5"}, None, None, {}},
        {"GetCachedPath", Do([](P& p) { return p.GetCachedPath(); }), A, "getDataFilesDir", {}, Of(dataDir),
         Of(dataDir), {}},
        {"GetImageSavePath", Do([](P& p) { return p.GetImageSavePath(); }), A, "getImageSavePath", {}, Of(imageDir),
         Of(imageDir), {}},
        {"GetVideoSavePath", Do([](P& p) { return p.GetVideoSavePath(); }), A, "getVideoSavePath", {}, Of(videoDir),
         Of(videoDir), {}},
        {"DeleteSharedVideoFile", Do([](P& p) { p.DeleteSharedVideoFile("v.mp4"); }), A, "deleteVideo", {"v.mp4"},
         None, None, {}},
        {"IsFileExist", Do([existingFile](P& p) { return p.IsFileExist(existingFile); }), A, "isFileExist",
         {existingFile}, true, true, {}},
        {"BuyCoin", Do([](P& p) { p.BuyCoin("coin_pack_5"); }), A, "buyInk", {"coin_pack_5"}, None, None, {}},
        {"ContactUs", Do([](P& p) { p.ContactUs(); }), A, "sendFeedback", {}, None, None, {"ContactUs"}},
        {"ShareApp", Do([](P& p) { p.ShareApp(); }), A, "shareApp", {}, None, None, {"ShareApp"}},
        {"RateUs", Do([](P& p) { p.RateUs(); }), A, "rateUs", {}, None, None, {}},
        {"GetVersionName", Do([](P& p) { return p.GetVersionName(); }), A, "getVersionName", {}, Of(std::string()),
         Of(std::string("1.0")), {}},
        {"ShareImage", Do([](P& p) { p.ShareImage("s.png"); }), A, "shareImg", {"s.png"}, None, None,
         {"ShareImage:s.png"}},
        {"IsDeviceEnableRecord", Do([](P& p) { return p.IsDeviceEnableRecord(); }), A, "isEnableRecord", {}, false,
         true, {}},
        {"ClearVideoCacheFile", Do([](P& p) { p.ClearVideoCacheFile(); }), A, "clearVideoCacheFile", {}, None, None,
         {"ClearVideoCacheFile"}},
        {"ShowToastAndroid", Do([](P& p) { p.ShowToastAndroid("Pay Failed"); }), A, "showToast", {"Pay Failed"},
         None, None, {"showToastAndroid,Pay Failed"}},
        {"GetAppName", Do([](P& p) { return p.GetAppName(); }), A, "getAppName", {}, Of(std::string("tamblin")),
         Of(std::string("appname")), {"GetAppName"}},
        {"LogMsg", Do([](P& p) { p.LogMsg("no id for 9"); }), B, "logMsg", {"no id for 9"}, None, None,
         {"no id for 9"}},
        {"RecordWelBackShown", Do([](P& p) { p.RecordWelBackShown(); }), A, "recordWelcomeBack", {}, None, None, {}},
        {"GetWelBackRewardCount", Do([](P& p) { return p.GetWelBackRewardCount(); }), A, "getLoginRewardStars", {},
         0, 0, {}},
        {"GetLevelConfigString", Do([](P& p) { return p.GetLevelConfigString(); }), L, "getLevelData", {},
         Of(std::string()), Of(std::string()), {}},
        {"CheckLevelConfigUpdate", Do([](P& p) { return p.CheckLevelConfigUpdate(); }), L, "isNeedUpdate", {}, true,
         false, {}},
        {"GetSwitch", Do([](P& p) { return p.GetSwitch("inkLimit"); }), A, "getSwitch", {"inkLimit"}, false, false,
         {}},
        {"TrackUserBehavior", Do([](P& p) { p.TrackUserBehavior("home", "challenge"); }), A, "trackUserBehavior",
         {"home", "challenge"}, None, None, {"home-challenge"}},
        {"LoadAd", Do([](P& p) { p.LoadAd(7); }), B, "loadAd", {7}, None, None, {}},
        {"ShowAd", Do([](P& p) { p.ShowAd(7); }), B, "showAd", {7}, None, None, {}},
        {"IsAdLoaded", Do([](P& p) { return p.IsAdLoaded(5); }), B, "isAdLoaded", {5}, false, true, {}},
        {"IsAdLoadedWhenShow", Do([](P& p) { return p.IsAdLoadedWhenShow(5); }), B, "isAdLoadedWhenShow", {5},
         false, true, {}},
        {"IsLoadAdOnVideoClose", Do([](P& p) { return p.IsLoadAdOnVideoClose(7); }), B, "isLoadAdOnVideoClose",
         {7}, false, false, {}},
        {"GetConfigString", Do([](P& p) { return p.GetConfigString(false); }), A, "getConfigString",
         {"0", "12", "345", "", "", "", "", "", "", "", "0"}, nothing, nothing, {}},
        {"UploadVideo", Do([](P& p) { p.UploadVideo("v.mp4", 5, false, "250", "2"); }), A, "uploadVideo",
         {"v.mp4", "L005_029", "0", "250", "2"}, None, None, {}},
        {"PlayVideo", Do([](P& p) { p.PlayVideo("v.mp4"); }), A, "playVideo", {"v.mp4"}, None, None, {}},
        {"IsNotificationOn", Do([](P& p) { return p.IsNotificationOn(); }), A, "isNotificationOn", {}, true, false,
         {}},
        {"SetIsNotificationOn", Do([](P& p) { p.SetIsNotificationOn(true); }), A, "setIsNotificationOn", {1}, None,
         None, {}},
        {"IsFromHintVideoNotify", Do([](P& p) { return p.IsFromHintVideoNotify(); }), A, "isHintVideoNotify", {},
         false, false, {}},
        {"IsFromThreestarNotify", Do([](P& p) { return p.IsFromThreestarNotify(); }), A, "isGamePlayNotify", {},
         false, false, {}},
        {"IsFromLoginRewardNotify", Do([](P& p) { return p.IsFromLoginRewardNotify(); }), A, "isLoginRewardNotify",
         {}, false, false, {}},
        {"IsFromChallengeNotify", Do([](P& p) { return p.IsFromChallengeNotify(); }), A, "isChallengeNotify", {},
         false, false, {}},
        {"IsFromPlayAgainNotify", Do([](P& p) { return p.IsFromPlayAgainNotify(); }), A, "isPlayAgainNotify", {},
         false, false, {}},
        {"IsFromUnlockNextChapterNotify", Do([](P& p) { return p.IsFromUnlockNextChapterNotify(); }), A,
         "isUnlockNextChapterNotify", {}, false, false, {}},
        {"GetRecommendLevel", Do([](P& p) { return p.GetRecommendLevel(); }), A, "getLevelFromGamePlayNotify", {}, 0,
         1, {}},
        {"RecordMaxLevelCount", Do([](P& p) { p.RecordMaxLevelCount(170); }), A, "recordMaxLevelCount", {170}, None,
         None, {}},
        {"RecordPassedLevelInfos", Do([](P& p) { p.RecordPassedLevelInfos("info"); }), A, "recordPassedLevelInfos",
         {"info"}, None, None, {}},
        {"RecordNone3StarPassedLevel", Do([](P& p) { p.RecordNone3StarPassedLevel(9); }), A,
         "recordNone3StarPassedLevel", {9}, None, None, {}},
        {"RecordMaxPassedLevel", Do([](P& p) { p.RecordMaxPassedLevel(21); }), A, "recordMaxPassedLevel", {21}, None,
         None, {}},
        {"ResetCurLevelRetryTimes", Do([](P& p) { p.ResetCurLevelRetryTimes(); }), A, "resetCurLevelRetryTimes", {},
         None, None, {}},
        {"RecordCurLevelFailureTimes", Do([](P& p) { p.RecordCurLevelFailureTimes(); }), A,
         "recordCurLevelFailureTimes", {CurrentLevel}, None, None, {}},
    };
}

}  // namespace tamblin::testing
