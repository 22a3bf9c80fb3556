#pragma once
// A short pause shown before another dialog: it closes itself after the context's dismiss time
// (game time; 0 means the next frame) and then runs the context's callback. Closed sooner (the back
// key), it cancels the wait and the callback with it.

#include "engine/time/RoutineScheduler.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/LoadingDialogContext.h"

namespace tamblin {

class LoadingDialog : public DialogBase<LoadingDialogContext> {
public:
    DialogType GetDialogType() const override { return DialogType::LoadingDialog; }
    void OnOpen() override;
    void WillClose() override;

private:
    void Dismiss();

    engine::RoutineHandle wait_;
};

}  // namespace tamblin
