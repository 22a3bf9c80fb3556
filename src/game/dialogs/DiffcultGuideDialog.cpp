/*
 * Wires the guide's three buttons on opening and turns a press into one yes or no for the
 * context's callback. Close and no both go through OnNoClicked, confirm through OnConfirmClicked,
 * and both handlers end in Answer.
 */
#include "game/dialogs/DiffcultGuideDialog.h"

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/Analytics.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void DiffcultGuideDialog::OnOpen() {
    buttons_.Wire(closeButton, [this] { OnNoClicked(); });
    buttons_.Wire(noButton, [this] { OnNoClicked(); });
    buttons_.Wire(confirmButton, [this] { OnConfirmClicked(); });
    analytics::Report("diffcult", "guide_show");
    // Marked when the guide is shown, not when it is answered, so leaving by the back key counts
    // as guided too.
    CPlayerPrefs::SetBool(PrefKeys::IF_NORMAL_LEVELS_GUIDED, true);
    DialogBase::OnOpen();
    analytics::Track("diffcult", "guide");
}

void DiffcultGuideDialog::WillClose() { buttons_.UnwireAll(); }

void DiffcultGuideDialog::OnNoClicked() {
    SoundHelper::Close();
    Answer(false);
}

void DiffcultGuideDialog::OnConfirmClicked() {
    SoundHelper::Button();
    analytics::Report("diffcult", "guide_confirm");
    Answer(true);
    analytics::Track("diffcult", "ok");
}

// With no context the callback is an empty function and the answer is dropped. After Close only
// locals are used.
void DiffcultGuideDialog::Answer(bool answer) {
    // Closing drops the context, so the callback is taken first.
    auto callback = dialogContext ? dialogContext->Callback : nullptr;
    Close();
    if (callback) callback(answer);
}

}  // namespace tamblin
