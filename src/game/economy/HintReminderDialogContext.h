#pragma once
// Whether the hint video is the configured way to pay (true) or the fallback for too few coins.

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class HintReminderDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    bool isDirectByAd = false;
};

}  // namespace tamblin
