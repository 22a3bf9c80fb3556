/*
 * Puts the shared state back by hand, so a static added to Reg needs its own line here. The bus
 * reference cannot be rebound, so the bus is emptied instead.
 */
#include "game/core/Reg.h"

namespace tamblin {

void Reg::ResetForTests() {
    EventDispatcher.RemoveAllListeners();
    PlatformAPI.reset();
    videoRecordStatus = false;
    imgSavedPath.clear();
    videoSavedPath.clear();
    isWin = false;
    isShownWelBack = false;
    challengeContinueNum = 0;
    isFromHintNotify = false;
    isFromGamePlayNotify = false;
    isFromLoginReward = false;
    isFromPlayAgainNotify = false;
    isFromChallengeNotify = false;
    lastPlayLevel = 0;
    IsShowDiffcultListGuide = false;
}

}  // namespace tamblin
