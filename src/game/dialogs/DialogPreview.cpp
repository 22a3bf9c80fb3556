/*
 * Asks the process-wide manager to stack the dialog chosen in the field, without a context.
 */
#include "game/dialogs/DialogPreview.h"

#include "game/dialogs/DialogManager.h"

namespace tamblin {

void DialogPreview::Start() { DialogManager::Instance().ShowDialog(dialog, nullptr, DialogShowOption::STACK); }

}  // namespace tamblin
