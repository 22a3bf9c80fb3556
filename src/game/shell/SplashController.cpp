/*
 * Start runs the routing first and reads its answer as "a screen was chosen": false leads to the
 * Home scene. The routing asks the platform which notification started the app and takes the first
 * kind that matches and whose Reg flag is still clear. Level targets pass through GotoLevel, so a
 * level without a scene also ends on the home screen.
 */
#include "game/shell/SplashController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

namespace {

// Opens level order `level`; false (logged) when that level has no scene, so that the home screen
// opens rather than nothing.
bool GotoLevel(int level) {
    const std::string scene = SceneNavigator::LevelSceneName(level);
    if (!engine::SceneLoader::SceneExists(scene)) {
        engine::Log::Warning("The launch asks for level {0}, which has no scene '{1}'; opening the home screen", level, scene);
        return false;
    }
    SceneNavigator::GotoLevel(level, TransitionType::None);
    return true;
}

}  // namespace

bool SplashController::RouteNotificationLaunch() {
    IPlatformAPI& platform = *Reg::PlatformAPI;
    // The level after the highest passed order: with 12 passed this is 13. If 13 has no scene,
    // GotoLevel answers false and Home opens.
    const int nextLevel = GameRecord::GetMaxPassedLevelOrder() + 1;
    if (platform.IsFromHintVideoNotify() && !Reg::isFromHintNotify) {
        return GotoLevel(nextLevel);
    } else if (platform.IsFromThreestarNotify() && !Reg::isFromGamePlayNotify) {
        return GotoLevel(platform.GetRecommendLevel());
    } else if (platform.IsFromLoginRewardNotify() && !Reg::isFromLoginReward) {
        SceneNavigator::GoHome(TransitionType::Flash);
    } else if (platform.IsFromChallengeNotify() && !Reg::isFromChallengeNotify) {
        if (UserStrategy::IsHomeChallengeActive()) {
            ChallengeRecord::Reset(1);
            // A run that cannot start leaves the player on the home screen.
            return SceneNavigator::GotoChallengeLevel(1, TransitionType::Flash);
        } else {
            // With the home challenge inactive, the same notification opens the next ordinary
            // level instead.
            return GotoLevel(nextLevel);
        }
    } else if (platform.IsFromPlayAgainNotify() && !Reg::isFromPlayAgainNotify) {
        return GotoLevel(nextLevel);
    } else {
        return false;
    }
    return true;
}

void SplashController::Start() {
    gameObject().world().input().SetMultiTouchEnabled(false);
    // Without a platform interface the left test short-circuits, which keeps the routing from
    // dereferencing a null pointer.
    if (!Reg::PlatformAPI || !RouteNotificationLaunch()) gameObject().world().scenes().LoadSceneAsync("Home");
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior("launch", "");
}

}  // namespace tamblin
