#pragma once
// Asks before a hint is paid with a rewarded video: the balance, why a video (the configured way,
// or too few coins), a "don't ask again" check box and the watch button.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/economy/HintReminderDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class HintReminderDialog : public DialogBase<HintReminderDialogContext> {
public:
    static constexpr const char* ByAdSubtitle = "Watch a video to get hint.";
    static constexpr const char* NoCoinsSubtitle = "No enough coins";

    engine::Ref<engine::GameObject> reminderCheckImage;  // the check mark: visible when checked
    engine::Ref<engine::Button> closeBtn, submitBtn, checkBox;
    engine::Ref<engine::Text> coinText, subtitle;
    engine::Ref<engine::GameObject> Box;

    DialogType GetDialogType() const override { return DialogType::HintReminderDialog; }
    void OnOpen() override;
    void DoOpenAction() override { DoOpenActionTrans(); }
    void DoCloseAction() override { DoCloseActionFade(); }
    void OnEscapeClose() override;
    void WillClose() override { buttons_.UnwireAll(); }

    void OnCloseClicked();
    void OnWatchClicked();
    void OnCheckClicked();
    void OnBackClicked();

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
