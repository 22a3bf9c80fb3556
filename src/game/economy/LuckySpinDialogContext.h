#pragma once
// The lucky spin multiplies `coin`, the star coins of a win; `Callback` is called once with the
// coins won when they are claimed.

#include <functional>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class LuckySpinDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int coin = 0;
    std::function<void(int)> Callback;
};

}  // namespace tamblin
