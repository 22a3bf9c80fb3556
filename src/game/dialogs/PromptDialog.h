#pragma once
// The yes/no prompt: a title, a message, a close and a confirm button. It appears and goes at
// once; the answer goes to the context's callback after the dialog has started closing. The back
// key closes it without an answer.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/PromptDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class PromptDialog : public DialogBase<PromptDialogContext> {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;

    DialogType GetDialogType() const override { return DialogType::PromptDialog; }
    void OnOpen() override;
    void WillClose() override;
    void DoOpenAction() override {}
    void DoCloseAction() override { DidClose(); }

private:
    void OnCloseClicked();
    void OnConfirmClicked();
    void Answer(bool answer);

    ButtonWiring buttons_;
};

}  // namespace tamblin
