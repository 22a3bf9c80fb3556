#pragma once
// What the yes/no prompt shows, and who hears the answer (true for confirm, false for close).

#include <functional>
#include <string>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class PromptDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    std::string Title;
    std::string Message;
    std::function<void(bool)> Callback;
};

}  // namespace tamblin
