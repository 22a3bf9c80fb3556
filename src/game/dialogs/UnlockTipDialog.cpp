/*
 * Fills the tip with the required star count and one of two messages, chosen by the context's
 * Chapter, before the base class opens it. Without a context the asset's texts stay.
 */
#include "game/dialogs/UnlockTipDialog.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/dialogs/Analytics.h"

namespace tamblin {

void UnlockTipDialog::OnOpen() {
    buttons_.Wire(closeButton, [this] { Close(); });
    if (dialogContext) {
        if (requiredStarsText) requiredStarsText->text = std::to_string(dialogContext->RequiredStars);
        if (messageText) messageText->text = dialogContext->Chapter ? NextLevelMessage : ChapterMessage;
    }
    analytics::Report("unlock_chapter", "tip_show");
    analytics::Track("unlock_chapter", "tip");
    DialogBase::OnOpen();
}

}  // namespace tamblin
