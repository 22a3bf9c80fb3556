#pragma once
// How many stars are still needed, and for which chapter when it is the next level that is locked.

#include <optional>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class UnlockTipDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    int RequiredStars = 0;
    std::optional<int> Chapter;
};

}  // namespace tamblin
