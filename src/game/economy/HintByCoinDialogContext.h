#pragma once
// The level whose solution the coin hint pays for (a level order).

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class HintByCoinDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int level = 0;
};

}  // namespace tamblin
