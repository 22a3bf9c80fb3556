#pragma once
// What the continue offer of a lost challenge round is opened with.

#include <functional>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class ChallengeContinueDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int Round = 0;                       // the round lost
    bool IsWin = false;
    std::function<void()> RefreshAction;  // replays the round's level; may be empty
};

}  // namespace tamblin
