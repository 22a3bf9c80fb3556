#pragma once
// What the level result page shows: the finished level, its outcome, the ink and stars of the run
// and whether a replay of it was recorded.

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class LevelResultDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int Level = 0;  // level order
    bool IsWin = false;
    float InkVolumeUsed = 0.0f;  // ink units
    int Star = 0;                // 0 to 3; 0 for a failure
    bool IsVideoRecorded = false;
    bool IsShowGameCenter = false;  // open the solution sheet at once instead of the page's animation
};

}  // namespace tamblin
