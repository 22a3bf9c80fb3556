#pragma once
// The settings dialog needs nothing but where it was opened from.

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class SettingDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;
};

}  // namespace tamblin
