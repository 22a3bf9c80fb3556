#include "game/economy/AppHintRewardAd.h"

#include "game/core/Reg.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

namespace {

// Never destroyed: callbacks may be run by objects still going away at exit.
AppHintRewardAd& Slot(int viewId) { return *new AppHintRewardAd(viewId); }

}  // namespace

void AppHintRewardAd::LoadAd() const {
    if (Reg::PlatformAPI) Reg::PlatformAPI->LoadAd(ViewId);
}

void AppHintRewardAd::ShowAd() const {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ShowAd(ViewId);
}

bool AppHintRewardAd::IsLoaded() const { return Reg::PlatformAPI && Reg::PlatformAPI->IsAdLoaded(ViewId); }

bool AppHintRewardAd::IsLoadedWhenShow() const {
    return Reg::PlatformAPI && Reg::PlatformAPI->IsAdLoadedWhenShow(ViewId);
}

AppHintRewardAd& AppHintRewardAd::WelBackReward() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::WelBackReward);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::Double() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::Double);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::Hint() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::Hint);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::ShopVideo() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::ShopVideo);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::ChallengeContinue() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::ChallengeContinue);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::ChallengeResult() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::ChallengeResult);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::GameContinue() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::GameContinue);
    return slot;
}

AppHintRewardAd& AppHintRewardAd::WinpageLuckySpin() {
    static AppHintRewardAd& slot = Slot(AdViewIDConstants::WinpageLuckySpin);
    return slot;
}

}  // namespace tamblin
