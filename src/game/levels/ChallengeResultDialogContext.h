#pragma once
// What the end-of-run page of a challenge is opened with.

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class ChallengeResultDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int Level = 0;  // the round reached
    bool IsWin = false;
};

}  // namespace tamblin
