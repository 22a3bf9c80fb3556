#pragma once
// The settings dialog: sound and notification switches, feedback, rate and share buttons, and the
// version line. It slides in from above and fades out.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/SettingDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class Switch;

class SettingDialog : public DialogBase<SettingDialogContext> {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> feedbackButton;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<Switch> soundSwitch;
    engine::Ref<Switch> notificationSwitch;
    engine::Ref<engine::Text> versionText;

    DialogType GetDialogType() const override { return DialogType::SettingDialog; }
    void OnOpen() override;
    void WillClose() override { buttons_.UnwireAll(); }
    void DoOpenAction() override { DoOpenActionTrans(); }
    void DoCloseAction() override { DoCloseActionFade(); }

private:
    void OnSoundSwitched();
    void OnNotificationSwitched();

    ButtonWiring buttons_;
};

}  // namespace tamblin
