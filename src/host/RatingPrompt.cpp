/*
 * Counts recorded wins towards a prompt that opens once per object: the shown flag is never
 * cleared, while either button only hides the prompt and does nothing when it is hidden.
 */
#include "host/RatingPrompt.h"

#include "engine/log/Log.h"

namespace tamblin::host {

bool RatingPrompt::ShowIfNecessary() {
    if (shown_ || wins_ < WinsBeforePrompt) return false;
    shown_ = true;
    visible_ = true;
    engine::Log::Info("Rating prompt shown after {0} wins", wins_);
    return true;
}

void RatingPrompt::Rate() {
    if (!visible_) return;
    visible_ = false;
    engine::Log::Info("Rating prompt: rate");
}

void RatingPrompt::Later() {
    if (!visible_) return;
    visible_ = false;
    engine::Log::Info("Rating prompt: later");
}

}  // namespace tamblin::host
