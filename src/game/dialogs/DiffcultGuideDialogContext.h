#pragma once
// Who hears the difficulty guide's answer (true for confirm). Title and Message are carried but
// not shown: the guide's texts are its asset's.

#include <functional>
#include <string>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class DiffcultGuideDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    std::string Title;
    std::string Message;
    std::function<void(bool)> Callback;
};

}  // namespace tamblin
