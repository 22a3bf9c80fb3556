/*
 * Carries a dialog from canvas setup to destruction and reports opening, closing and replacing to
 * the manager through callbacks before the matching animation starts. The manager's queue
 * therefore changes at once, while a closing object lives on until DidClose. DidClose drops the
 * listeners, so a callback has to be invoked before it.
 */
#include "game/dialogs/DialogBase.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/dialogs/DialogManager.h"

namespace tamblin {

void DialogBase<>::Initialize(std::shared_ptr<DialogContext> /*context*/) {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    // The asset decides how the canvas renders; a camera canvas needs the scene's camera, which a
    // prefab cannot name.
    canvas->worldCamera = engine::Camera::main();
    if (sortingLayerName.empty()) canvas->sortingLayerName = DialogManager::SortingLayerName;
}

void DialogBase<>::OnOpen() {
    OnOneDialogOpenedCallback.Invoke(*this);
    DoOpenAction();
}

void DialogBase<>::OnReplace() {
    OnOneDialogReplacedCallback.Invoke(*this);
    DoCloseAction();
}

void DialogBase<>::CloseImmediate() {
    WillClose();
    OnOneDialogClosedCallback.Invoke(*this);
    DidClose();
}

void DialogBase<>::Close() {
    WillClose();
    OnOneDialogClosedCallback.Invoke(*this);
    DoCloseAction();
}

void DialogBase<>::DidClose() {
    tweener.Kill();
    tweener = {};
    OnOneDialogOpenedCallback.RemoveAllListeners();
    OnOneDialogClosedCallback.RemoveAllListeners();
    OnOneDialogReplacedCallback.RemoveAllListeners();
    DestroySelf();
}

void DialogBase<>::DestroySelf() {
    if (isDestroying()) return;
    // Destroy takes effect by the frame's end, so the object is switched off first to vanish now.
    gameObject().SetActive(false);
    gameObject().world().Destroy(&gameObject());
}

// The close tween's completion captures this, so it must not outlive the dialog. After a normal
// close Forget finds nothing to remove.
void DialogBase<>::OnDestroy() {
    tweener.Kill();
    DialogManager::Instance().Forget(*this);
}

}  // namespace tamblin
