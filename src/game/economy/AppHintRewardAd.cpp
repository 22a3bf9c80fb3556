/*
 * Links each rewarded-video place to the platform in both directions. Load and show requests go
 * out through Reg::PlatformAPI with the slot's view id; outcomes come back through
 * AndroidAdBridge, which runs the lambdas registered here. Those lambdas forward to whatever
 * callback the slot holds at that moment. The accessors hand out shared slots, so a dialog that
 * binds a callback and the bridge that runs it work on the same object.
 */
#include "game/economy/AppHintRewardAd.h"

#include "game/core/Reg.h"
#include "game/economy/AdViewIDConstants.h"
#include "game/economy/AndroidAdBridge.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

namespace {

// One slot per view id, made on first use and never destroyed: callbacks may be run by objects
// still going away at exit.
template <int ViewId>
AppHintRewardAd& Slot() {
    // Each ViewId instantiates its own Slot function and so its own static; two accessors given
    // the same id would share one slot.
    static AppHintRewardAd& slot = *new AppHintRewardAd(ViewId);
    return slot;
}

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

// The lambdas keep a bare pointer to the slot, so a slot made outside the accessors must outlive
// the bridge's maps. Registering a second slot with the same id replaces the first.
void AppHintRewardAd::RegisterCallbacks(AndroidAdBridge& adBridge) {
    // The slot is read when the outcome arrives, so callbacks bound later still run.
    adBridge.RegisterAdLoaded(ViewId, [this] {
        if (OnVideoLoaded) OnVideoLoaded();
    });
    adBridge.RegisterAdRewarded(ViewId, [this] {
        if (OnVideoRewarded) OnVideoRewarded();
    });
    adBridge.RegisterAdClicked(ViewId, [this] {
        if (OnVideoClicked) OnVideoClicked();
    });
    adBridge.RegisterAdFailure(ViewId, [this] {
        if (OnVideoFailure) OnVideoFailure();
    });
    adBridge.RegisterAdClosed(ViewId, [this] {
        // The slot's own close callback runs before the new load is requested. The reload does not
        // depend on it and happens even when no callback is bound.
        if (OnVideoClosed) OnVideoClosed();
        if (Reg::PlatformAPI && Reg::PlatformAPI->IsLoadAdOnVideoClose(ViewId)) Reg::PlatformAPI->LoadAd(ViewId);
    });
}

void AppHintRewardAd::RegisterAllAdCallbacks(AndroidAdBridge& adBridge) {
    // Calling the accessors creates the slots that do not exist yet. The ids all differ, so no
    // registration here overwrites another.
    for (AppHintRewardAd* slot : {&WelBackReward(), &Double(), &Hint(), &ShopVideo(), &ChallengeContinue(),
                                  &ChallengeResult(), &GameContinue(), &WinpageLuckySpin()}) {
        slot->RegisterCallbacks(adBridge);
    }
}

// Since the slot is shared, assigning one of its callbacks replaces what an earlier user had
// bound.
AppHintRewardAd& AppHintRewardAd::WelBackReward() { return Slot<AdViewIDConstants::WelBackReward>(); }
AppHintRewardAd& AppHintRewardAd::Double() { return Slot<AdViewIDConstants::Double>(); }
AppHintRewardAd& AppHintRewardAd::Hint() { return Slot<AdViewIDConstants::Hint>(); }
AppHintRewardAd& AppHintRewardAd::ShopVideo() { return Slot<AdViewIDConstants::ShopVideo>(); }
AppHintRewardAd& AppHintRewardAd::ChallengeContinue() { return Slot<AdViewIDConstants::ChallengeContinue>(); }
AppHintRewardAd& AppHintRewardAd::ChallengeResult() { return Slot<AdViewIDConstants::ChallengeResult>(); }
AppHintRewardAd& AppHintRewardAd::GameContinue() { return Slot<AdViewIDConstants::GameContinue>(); }
AppHintRewardAd& AppHintRewardAd::WinpageLuckySpin() { return Slot<AdViewIDConstants::WinpageLuckySpin>(); }

}  // namespace tamblin
