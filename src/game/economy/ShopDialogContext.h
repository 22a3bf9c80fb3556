#pragma once
// What the shop opens on: its tab (1 is the first).

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class ShopDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int Tab = 0;
};

}  // namespace tamblin
