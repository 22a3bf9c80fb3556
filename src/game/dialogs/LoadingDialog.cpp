#include "game/dialogs/LoadingDialog.h"

#include "game/core/Timer.h"

namespace tamblin {

void LoadingDialog::OnOpen() {
    DialogBase::OnOpen();
    float delay = dialogContext ? dialogContext->dismissTime : 0.0f;
    wait_ = Timer::Schedule(delay, [this] { Dismiss(); }, this);
}

// A second close from the timer would report the stack empty a second time.
void LoadingDialog::WillClose() { StopRoutine(wait_); }

void LoadingDialog::Dismiss() {
    wait_ = {};  // the wait is over; it is this very routine that runs now
    // Closing drops the context, so the callback is taken first.
    auto callback = dialogContext ? dialogContext->callback : nullptr;
    Close();
    if (callback) callback();
}

}  // namespace tamblin
