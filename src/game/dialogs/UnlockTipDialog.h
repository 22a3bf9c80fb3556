#pragma once
// The tip that more stars are needed: the number of stars and what they unlock, and a close button.

#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/UnlockTipDialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class UnlockTipDialog : public DialogBase<UnlockTipDialogContext> {
public:
    static constexpr const char* NextLevelMessage = "to unlock next level";
    static constexpr const char* ChapterMessage = "to unlock this chapter";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> requiredStarsText;
    engine::Ref<engine::Text> messageText;

    DialogType GetDialogType() const override { return DialogType::UnlockTipDialog; }
    void OnOpen() override;
    void WillClose() override { buttons_.UnwireAll(); }

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
