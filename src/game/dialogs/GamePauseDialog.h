#pragma once
// The pause menu of a level: resume (close), the level list, home and the shop. It slides in from
// above and fades out; the level resumes when the dialog stack empties.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/GamePauseDialogContext.h"

namespace engine {
class Button;
}

namespace tamblin {

class GamePauseDialog : public DialogBase<GamePauseDialogContext> {
public:
    // The shop tab the pause menu's shop button opens.
    static constexpr int ShopTab = 1;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> levelsButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> shopButton;

    DialogType GetDialogType() const override { return DialogType::GamePauseDialog; }
    void OnOpen() override;
    void WillClose() override { buttons_.UnwireAll(); }
    void DoOpenAction() override { DoOpenActionTrans(); }
    void DoCloseAction() override { DoCloseActionFade(); }

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
