#pragma once
// Asks before a hint is paid with 200 coins: the balance, a "don't ask again" check box and OK,
// which pays, opens the solution sheet and closes the dialog half a second later.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/economy/HintByCoinDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class HintByCoinDialog : public DialogBase<HintByCoinDialogContext> {
public:
    static constexpr int HintCoins = 200;
    static constexpr double CloseDelay = 0.5;  // seconds of real time after OK

    engine::Ref<engine::Button> closeBtn, submitBtn, checkBox;
    engine::Ref<engine::GameObject> reminderCheckImage;
    engine::Ref<engine::Text> coinText;

    DialogType GetDialogType() const override { return DialogType::HintByCoinDialog; }
    void OnOpen() override;
    void DoOpenAction() override { DoOpenActionTrans(); }
    void DoCloseAction() override { DoCloseActionFade(); }
    void OnEscapeClose() override;
    void WillClose() override;

    void OnCloseClicked();
    void OnWatchClicked();
    void OnCheckClicked();

private:
    ButtonWiring buttons_;
    engine::Sequence closeLater_;
    bool paid_ = false;
};

}  // namespace tamblin
