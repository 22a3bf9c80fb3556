/*
 * Loads dialog prefabs, keeps the open dialogs in a queue whose back is the top, and announces on
 * the event bus that one has opened or that the queue has run empty. ShowDialog subscribes to a
 * dialog and calls OnOpen; later the dialog's own closed or replaced callback makes the manager
 * drop it. topIndex_ is kept by hand beside the queue, so code that adds or removes an entry must
 * move it by one as well.
 */
#include "game/dialogs/DialogManager.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

DialogManager& DialogManager::Instance() {
    // Never destroyed: dialogs may still be going away while the process exits.
    static DialogManager& instance = *new DialogManager();
    return instance;
}

// Returns false when the asset is absent, cannot be instantiated or holds no dialog; in the last
// case the fresh copy is destroyed so that it does not stay in the scene.
bool DialogManager::ShowDialog(DialogType dialogType, std::shared_ptr<DialogContext> context, DialogShowOption option) {
    const std::string path = "Dialogs/" + std::string(DialogTypeName(dialogType));
    if (!engine::Resources::Exists(path)) return false;
    engine::GameObject* copy = engine::Prefabs::Instantiate(path);
    if (!copy) return false;
    auto* dialog = copy->GetComponent<DialogBase<>>();
    if (!dialog) {
        engine::Log::Error("Dialog asset '{0}' holds no dialog", path);
        copy->world().Destroy(copy);
        return false;
    }
    // Comes before showing, so the context and the canvas camera are in place when OnOpen
    // announces the dialog and starts its animation.
    dialog->Initialize(std::move(context));
    return ShowDialog(dialog, option);
}

bool DialogManager::ShowDialog(DialogBase<>* dialog, DialogShowOption option) {
    if (!dialog) return false;
    if (DialogBase<>* current = GetCurrentDialog()) {
        switch (option) {
            case DialogShowOption::STACK: current->OnHide(); break;
            case DialogShowOption::REPLACE_CURRENT: current->OnReplace(); break;
            default: dialog->OnClose(); return false;
        }
    }
    if (!Contains(*dialog)) {
        ++topIndex_;
        // OnOpen invokes the opened callback, so the listeners must be attached and the dialog
        // queued first; a DialogOpened listener then already finds it among the showing ones.
        dialog->OnOneDialogOpenedCallback.AddListener([this](DialogBase<>& d) { OnOneDialogOpend(d); });
        dialog->OnOneDialogClosedCallback.AddListener([this](DialogBase<>& d) { OnOneDialogClosed(d); });
        dialog->OnOneDialogReplacedCallback.AddListener([this](DialogBase<>& d) { OnOneDialogReplaced(d); });
        dialogQueue.emplace_back(dialog);
        dialog->OnOpen();
    } else {
        // A dialog that is already queued moves to the top: with A, B, C open, showing A gives B,
        // C, A. The count stays the same, so topIndex_ does too, and the listeners are not added
        // twice.
        Remove(*dialog);
        dialogQueue.emplace_back(dialog);
        dialog->OnRestore();
    }
    return true;
}

bool DialogManager::TryToCloseDialog() {
    if (dialogQueue.empty()) return false;
    DialogBase<>* top = dialogQueue.back().get();
    if (!top || !top->ShouldCloseOnEscape()) return false;
    // Copied now because closing may destroy the object before the name is reported.
    std::string name = top->gameObject().name;
    // Taken off before it closes, so the closed callback finds nothing to remove and does not
    // lower topIndex_ a second time.
    dialogQueue.pop_back();
    --topIndex_;
    top->OnEscapeClose();
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior(name.empty() ? "unknown" : name, "backkey");
    return true;
}

bool DialogManager::IsDialogShowing() const { return !dialogQueue.empty(); }

bool DialogManager::IsDialogShowing(DialogType dialogType) const {
    return std::any_of(dialogQueue.begin(), dialogQueue.end(),
                       [dialogType](const auto& d) { return d && d->GetDialogType() == dialogType; });
}

DialogBase<>* DialogManager::GetCurrentDialog() const {
    if (topIndex_ >= 1 && topIndex_ < static_cast<int>(dialogQueue.size())) return dialogQueue[topIndex_ - 1].get();
    return nullptr;
}

void DialogManager::OnOneDialogOpend(DialogBase<>& dialog) {
    engine::Log::Info("Dialog '{0}' opened.", DialogTypeName(dialog.GetDialogType()));
    Reg::EventDispatcher.DispatchEventWith(AppEventType::DialogOpened, dialog.GetDialogType());
}

void DialogManager::OnOneDialogClosed(DialogBase<>& dialog) {
    if (Remove(dialog)) {
        --topIndex_;
        if (DialogBase<>* current = GetCurrentDialog()) current->OnRestore();
    }
    // Stands outside the branch because a dialog closed by the back key has already left the
    // queue, and DialogCleared must still go out if it was the last.
    RaiseClearedIfEmpty();
}

// Sends no DialogCleared, even if the queue is empty for a moment.
void DialogManager::OnOneDialogReplaced(DialogBase<>& dialog) {
    if (Remove(dialog)) --topIndex_;
}

// Called from every dialog's OnDestroy. One that closed normally is already out of the queue and
// returns at the first line, so neither the index nor the event is touched twice.
void DialogManager::Forget(DialogBase<>& dialog) {
    if (!Remove(dialog)) return;
    --topIndex_;
    engine::Log::Info("Dialog '{0}' went with its scene without closing", DialogTypeName(dialog.GetDialogType()));
    RaiseClearedIfEmpty();
}

std::vector<DialogBase<>*> DialogManager::Dialogs() const {
    std::vector<DialogBase<>*> out;
    for (const auto& d : dialogQueue) out.push_back(d.get());
    return out;
}

bool DialogManager::Contains(const DialogBase<>& dialog) const {
    return std::any_of(dialogQueue.begin(), dialogQueue.end(), [&](const auto& d) { return d.get() == &dialog; });
}

// Matches by address, not by type, so two open dialogs of one kind stay distinct. The result tells
// callers whether topIndex_ has to go down.
bool DialogManager::Remove(const DialogBase<>& dialog) {
    auto it = std::find_if(dialogQueue.begin(), dialogQueue.end(), [&](const auto& d) { return d.get() == &dialog; });
    if (it == dialogQueue.end()) return false;
    dialogQueue.erase(it);
    return true;
}

void DialogManager::RaiseClearedIfEmpty() {
    if (dialogQueue.empty()) Reg::EventDispatcher.DispatchEvent(AppEventType::DialogCleared);
}

}  // namespace tamblin
