#pragma once
// Opens one dialog, named by a field, when its scene starts: the preview scenes use it to show a
// dialog on its own (screenshots, look checks).

#include "engine/core/Component.h"
#include "game/dialogs/DialogType.h"

namespace tamblin {

class DialogPreview : public engine::Component {
public:
    DialogType dialog = DialogType::SettingDialog;

    void Start() override;
};

}  // namespace tamblin
