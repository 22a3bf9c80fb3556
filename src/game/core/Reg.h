#pragma once
// Process-wide state that outlives scenes: the one event bus, the platform bridge and the flags that
// carry facts from one scene to the next.

#include "game/core/AppEventDispatcher.h"

#include <memory>
#include <string>

namespace tamblin {

class IPlatformAPI;

class Reg {
public:
    Reg() = delete;

    // Never replaced and never destroyed: engine objects may still be going away at exit.
    static inline AppEventDispatcher& EventDispatcher = *new AppEventDispatcher();
    static inline std::shared_ptr<IPlatformAPI> PlatformAPI;

    static inline bool videoRecordStatus = false;
    static inline std::string imgSavedPath;
    static inline std::string videoSavedPath;
    static inline bool isWin = false;
    static inline bool isShownWelBack = false;
    static inline int challengeContinueNum = 0;
    static inline bool isFromHintNotify = false;
    static inline bool isFromGamePlayNotify = false;
    static inline bool isFromLoginReward = false;
    static inline bool isFromPlayAgainNotify = false;
    static inline bool isFromChallengeNotify = false;
    static inline int lastPlayLevel = 0;
    static inline bool IsShowDiffcultListGuide = false;

    // For tests: empties the bus, drops the platform bridge and puts every flag back to its first value.
    static void ResetForTests();
};

}  // namespace tamblin
