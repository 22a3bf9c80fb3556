#include "game/shell/SplashController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

bool SplashController::RouteNotificationLaunch() {
    IPlatformAPI& platform = *Reg::PlatformAPI;
    const int nextLevel = GameRecord::GetMaxPassedLevelOrder() + 1;
    if (platform.IsFromHintVideoNotify() && !Reg::isFromHintNotify) {
        SceneNavigator::GotoLevel(nextLevel, TransitionType::None);
    } else if (platform.IsFromThreestarNotify() && !Reg::isFromGamePlayNotify) {
        SceneNavigator::GotoLevel(platform.GetRecommendLevel(), TransitionType::None);
    } else if (platform.IsFromLoginRewardNotify() && !Reg::isFromLoginReward) {
        SceneNavigator::GoHome(TransitionType::Flash);
    } else if (platform.IsFromChallengeNotify() && !Reg::isFromChallengeNotify) {
        if (UserStrategy::IsHomeChallengeActive()) {
            ChallengeRecord::Reset(1);
            SceneNavigator::GotoChallengeLevel(1, TransitionType::Flash);
        } else {
            SceneNavigator::GotoLevel(nextLevel, TransitionType::None);
        }
    } else if (platform.IsFromPlayAgainNotify() && !Reg::isFromPlayAgainNotify) {
        SceneNavigator::GotoLevel(nextLevel, TransitionType::None);
    } else {
        return false;
    }
    return true;
}

void SplashController::Start() {
    gameObject().world().input().SetMultiTouchEnabled(false);
    if (!Reg::PlatformAPI || !RouteNotificationLaunch()) gameObject().world().scenes().LoadSceneAsync("Home");
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior("launch", "");
}

}  // namespace tamblin
