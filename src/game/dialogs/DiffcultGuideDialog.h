#pragma once
// The difficulty guide, offered once when normal levels open: close, no and confirm buttons; the
// answer goes to the context's callback after the dialog has started closing. It appears and goes
// at once; its texts are its asset's.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DiffcultGuideDialogContext.h"

namespace engine {
class Button;
}

namespace tamblin {

class DiffcultGuideDialog : public DialogBase<DiffcultGuideDialogContext> {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> confirmButton;

    DialogType GetDialogType() const override { return DialogType::DiffcultGuideDialog; }
    void OnOpen() override;
    void WillClose() override;
    void DoOpenAction() override {}
    void DoCloseAction() override { DidClose(); }

private:
    void OnNoClicked();
    void OnConfirmClicked();
    void Answer(bool answer);

    ButtonWiring buttons_;
};

}  // namespace tamblin
