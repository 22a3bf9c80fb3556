#pragma once
// The welcome-back gift: the coins it gives and the factor a video multiplies them by.

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class WelBackDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int rewwardCoin = 0;
    int rewardCoinMultiple = 1;
};

}  // namespace tamblin
