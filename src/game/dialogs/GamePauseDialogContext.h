#pragma once
// The pause menu needs nothing but where it was opened from (it is opened with no context).

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class GamePauseDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;
};

}  // namespace tamblin
