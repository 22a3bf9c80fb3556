/*
 * Connects the rewarded-video slots to the event bus and finds a slot by its source name. One
 * table holds both relations: Setup walks it to hang an event on four outcomes of each slot, and
 * GetVideoInstance searches it by name. IsLoaded, TryLookVideo and showAd build on that search, so
 * a new place for a video needs a row here and no new branch. Setup has to run before a video's
 * outcome can reach a dialog through these events.
 */
#include "game/economy/VideoController.h"

#include <array>

#include "game/core/Reg.h"
#include "game/economy/AppHintRewardAd.h"

namespace tamblin {

namespace {

using T = AppEventType;

// One row per place. The slot is kept as a function and not as a reference, so building the table
// does not touch the slots themselves.
struct SlotEvents {
    const char* source;
    AppHintRewardAd& (*slot)();
    AppEventType closed, rewarded, loaded, clicked;
};

const std::array<SlotEvents, 8>& Table() {
    static const std::array<SlotEvents, 8> table{{
        {VideoController::loginReward, &AppHintRewardAd::WelBackReward, T::WelBackVideoClosed, T::WelBackVideoRewarded,
         T::WelBackVideoLoaded, T::WelBackVideoClicked},
        {VideoController::doubleAd, &AppHintRewardAd::Double, T::DoubleVideoClosed, T::DoubleVideoRewarded,
         T::DoubleVideoLoaded, T::DoubleVideoClicked},
        {VideoController::hintReward, &AppHintRewardAd::Hint, T::HintVideoClosed, T::HintVideoRewarded, T::HintVideoLoaded,
         T::HintVideoClicked},
        {VideoController::shopVideoReward, &AppHintRewardAd::ShopVideo, T::ShopVideoClosed, T::ShopVideoRewarded,
         T::ShopVideoLoaded, T::ShopVideoClicked},
        {VideoController::challengeContinue, &AppHintRewardAd::ChallengeContinue, T::ChallengeContinueClosed,
         T::ChallengeContinueRewarded, T::ChallengeContinueLoaded, T::ChallengeContinueClicked},
        {VideoController::challengeResult, &AppHintRewardAd::ChallengeResult, T::ChallengeResultClosed,
         T::ChallengeResultRewarded, T::ChallengeResultLoaded, T::ChallengeResultClicked},
        {VideoController::GameContinue, &AppHintRewardAd::GameContinue, T::GameContinueClosed, T::GameContinueRewarded,
         T::GameContinueLoaded, T::GameContinueClicked},
        {VideoController::WinpageLuckySpin, &AppHintRewardAd::WinpageLuckySpin, T::WinPageLuckyClosed,
         T::WinPageLuckyRewarded, T::WinPageLuckyLoaded, T::WinPageLuckyClicked},
    }};
    return table;
}

// The event type is captured by value, so the callback does not depend on the table row it was
// made from.
AppHintRewardAd::Callback Raise(AppEventType type) {
    return [type] { Reg::EventDispatcher.DispatchEvent(type); };
}

}  // namespace

VideoController& VideoController::Instance() {
    // Allocated and not deleted, so no destructor runs at program exit while other statics may
    // still use the controller.
    static VideoController& instance = *new VideoController();
    return instance;
}

void VideoController::Setup() {
    for (const SlotEvents& row : Table()) {
        AppHintRewardAd& slot = row.slot();
        // The callbacks are assigned, not added: running Setup again replaces them, and anything
        // another part had put in these four is lost.
        slot.OnVideoLoaded = Raise(row.loaded);
        slot.OnVideoRewarded = Raise(row.rewarded);
        slot.OnVideoClosed = Raise(row.closed);
        slot.OnVideoClicked = Raise(row.clicked);
    }
}

AppHintRewardAd* VideoController::GetVideoInstance(const std::string& name) const {
    for (const SlotEvents& row : Table()) {
        if (name == row.source) return &row.slot();
    }
    return nullptr;
}

bool VideoController::IsLoaded(const std::string& name) const {
    const AppHintRewardAd* slot = GetVideoInstance(name);
    return slot && slot->IsLoadedWhenShow();
}

bool VideoController::TryLookVideo(const std::string& name) {
    // Stored before the check, so source names the last request even when no video was shown.
    source = name;
    if (!IsLoaded(name)) return false;
    // The pointer needs no test here: IsLoaded is false for an unknown name and has already
    // returned.
    GetVideoInstance(name)->ShowAd();
    return true;
}

void VideoController::showAd(const std::string& name) const {
    if (const AppHintRewardAd* slot = GetVideoInstance(name)) slot->ShowAd();
}

}  // namespace tamblin
