#pragma once
// How long the loading pause lasts (seconds of game time) and what follows it.

#include <functional>

#include "game/dialogs/DialogContext.h"

namespace tamblin {

class LoadingDialogContext : public DialogContext {
public:
    using DialogContext::DialogContext;

    float dismissTime = 0.0f;
    std::function<void()> callback;
};

}  // namespace tamblin
