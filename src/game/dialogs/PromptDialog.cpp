/*
 * Fills a yes/no prompt from its context and passes the answer back. OnOpen sets the texts before
 * the base class opens the dialog; a press then goes through its handler to Answer, which closes
 * first and calls back second.
 */
#include "game/dialogs/PromptDialog.h"

#include "engine/ui/Text.h"
#include "game/dialogs/Analytics.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void PromptDialog::OnOpen() {
    buttons_.Wire(closeButton, [this] { OnCloseClicked(); });
    buttons_.Wire(confirmButton, [this] { OnConfirmClicked(); });
    // Without a context the title and message keep the asset's own texts.
    if (dialogContext) {
        if (titleText) titleText->text = dialogContext->Title;
        if (messageText) messageText->text = dialogContext->Message;
    }
    analytics::Report("challenge", "guide_show");
    DialogBase::OnOpen();
    analytics::Track("challenge", "guide");
}

void PromptDialog::WillClose() { buttons_.UnwireAll(); }

void PromptDialog::OnCloseClicked() {
    SoundHelper::Close();
    Answer(false);
}

void PromptDialog::OnConfirmClicked() {
    SoundHelper::Button();
    analytics::Report("challenge", "guide_confirm");
    // The callback runs inside this call, so whatever it does happens before the "ok" event is
    // tracked.
    Answer(true);
    analytics::Track("challenge", "ok");
}

void PromptDialog::Answer(bool answer) {
    // Closing drops the context, so the callback is taken first.
    auto callback = dialogContext ? dialogContext->Callback : nullptr;
    Close();
    if (callback) callback(answer);
}

}  // namespace tamblin
