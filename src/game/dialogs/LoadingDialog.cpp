#include "game/dialogs/LoadingDialog.h"

#include "game/core/Timer.h"

namespace tamblin {

void LoadingDialog::OnOpen() {
    DialogBase::OnOpen();
    float delay = dialogContext ? dialogContext->dismissTime : 0.0f;
    Timer::Schedule(delay, [this] { Dismiss(); }, this);
}

void LoadingDialog::Dismiss() {
    // Closing drops the context, so the callback is taken first.
    auto callback = dialogContext ? dialogContext->callback : nullptr;
    Close();
    if (callback) callback();
}

}  // namespace tamblin
