#pragma once
// A rewarded-video slot: one per place in the game that offers a video for a reward, bound to
// that place's view id. The phone's side loads and shows the videos; a slot only asks and holds
// what to do when an outcome for its id comes back. The eight slots live for the whole process.

#include <functional>

namespace tamblin {

class AndroidAdBridge;

class AppHintRewardAd {
public:
    using Callback = std::function<void()>;

    explicit AppHintRewardAd(int viewId) : ViewId(viewId) {}

    const int ViewId;
    // Run when the phone's side reports that outcome for this view id; each may be empty.
    Callback OnVideoLoaded;
    Callback OnVideoRewarded;
    Callback OnVideoClosed;
    Callback OnVideoClicked;
    Callback OnVideoFailure;

    // Without a platform bridge, the loads and shows do nothing and the questions answer false.
    void LoadAd() const;
    void ShowAd() const;
    // A video is loaded; used only to decide whether to ask for a load.
    bool IsLoaded() const;
    // A video may be shown now; asked before every show and to enable watch buttons.
    bool IsLoadedWhenShow() const;

    // Registers this slot's callbacks with the bridge under its view id; a close also asks for a
    // new load when the phone's side wants one.
    void RegisterCallbacks(AndroidAdBridge& adBridge);
    // All eight slots, welcome-back first.
    static void RegisterAllAdCallbacks(AndroidAdBridge& adBridge);

    static AppHintRewardAd& WelBackReward();
    static AppHintRewardAd& Double();
    static AppHintRewardAd& Hint();
    static AppHintRewardAd& ShopVideo();
    static AppHintRewardAd& ChallengeContinue();
    static AppHintRewardAd& ChallengeResult();
    static AppHintRewardAd& GameContinue();
    static AppHintRewardAd& WinpageLuckySpin();
};

}  // namespace tamblin
