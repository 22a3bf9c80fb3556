#pragma once
// The one stack of dialogs on screen, bottom first: shows dialogs from their assets
// ("Dialogs/{0}"), hands them the back key top first, and tells the game through the bus when a
// dialog opens (DialogOpened, with its type) and when a close leaves the stack empty
// (DialogCleared). Process-wide, made on first use, never reset.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogContext.h"
#include "game/dialogs/DialogShowOption.h"
#include "game/dialogs/DialogType.h"

namespace tamblin {

class DialogManager {
public:
    // The sorting layer dialogs draw in unless their asset names another.
    static constexpr const char* SortingLayerName = "UI";

    static DialogManager& Instance();

    // Makes a copy of the asset "Dialogs/<type name>", initialises it with `context` and shows it.
    // Nothing happens when the asset cannot be loaded or holds no dialog. True when the dialog
    // went on the stack.
    bool ShowDialog(DialogType dialogType, std::shared_ptr<DialogContext> context,
                    DialogShowOption option = DialogShowOption::STACK);
    // Puts a dialog on top of the stack (or back on top, when it is on it already). False when the
    // option refused it (it is closed then).
    bool ShowDialog(DialogBase<>* dialog, DialogShowOption option);

    // The back key: closes the top dialog unless it refuses. False when no dialog took the key.
    bool TryToCloseDialog();
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogType dialogType) const;
    // Only set while a show or close is half done; nothing whenever the stack is at rest.
    DialogBase<>* GetCurrentDialog() const;

    // The handlers attached to each dialog's three callbacks.
    void OnOneDialogOpend(DialogBase<>& dialog);
    void OnOneDialogClosed(DialogBase<>& dialog);
    void OnOneDialogReplaced(DialogBase<>& dialog);

    // A dialog destroyed while still on the stack (its scene went) leaves it; when that empties
    // the stack, DialogCleared is raised as for a close, so nothing waits for it forever.
    void Forget(DialogBase<>& dialog);

    // The stack, bottom first (tests and diagnostics).
    std::vector<DialogBase<>*> Dialogs() const;
    int topIndex() const { return topIndex_; }

private:
    DialogManager() = default;

    bool Contains(const DialogBase<>& dialog) const;
    bool Remove(const DialogBase<>& dialog);  // false when it was not on the stack
    void RaiseClearedIfEmpty();

    std::vector<engine::Ref<DialogBase<>>> dialogQueue;
    int topIndex_ = 0;
};

}  // namespace tamblin
