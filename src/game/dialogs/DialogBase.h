#pragma once
// Base of every pop-up: a component on the root of a dialog asset (which carries the canvas, the
// canvas group and the dim background image), with the life cycle the dialog manager drives and the
// open and close animations. DialogBase<> is the untyped base; DialogBase<T> adds the typed context.
//
//   opened (OnOpen: on the stack, open animation) -> closing (Close: WillClose, off the stack, close
//   animation) -> DidClose (tween killed, callbacks cleared, object destroyed)

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/dialogs/DialogContext.h"
#include "game/dialogs/DialogType.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace tamblin {

template <class T = void>
class DialogBase;

template <>
class DialogBase<void> : public engine::Component {
public:
    // Callbacks that take the dialog; the dialog manager subscribes to all three.
    using DialogCallback = engine::UiEvent<DialogBase<>&>;
    DialogCallback OnOneDialogOpenedCallback;
    DialogCallback OnOneDialogClosedCallback;
    DialogCallback OnOneDialogReplacedCallback;

    std::string sortingLayerName;                       // asset data; empty puts the canvas in "UI"
    engine::Ref<engine::GameObject> mainPanel;          // asset data
    engine::Ref<engine::CanvasGroup> canvasGroup;       // alpha of the whole dialog
    engine::Ref<engine::RectTransform> viewRectTransform;  // the content panel that moves and scales
    engine::Sequence tweener;                           // the running animation

    // The kind this dialog is loaded as.
    virtual DialogType GetDialogType() const = 0;

    // Gives the canvas the main camera and, unless the asset names a sorting layer, the layer "UI"
    // (above the screens, below the scene transitions).
    virtual void Initialize(std::shared_ptr<DialogContext> context);
    // Tells the manager (DialogOpened) and plays the open animation.
    virtual void OnOpen();
    // False keeps the back key from closing this dialog; the screen then handles the key.
    virtual bool ShouldCloseOnEscape() { return true; }
    virtual void OnRestore() {}
    virtual void OnHide() {}
    virtual void OnReplace();
    virtual void OnClose() { Close(); }
    // Closes without animation.
    virtual void CloseImmediate();
    // Dialogs unwire their buttons and send their closing analytics here.
    virtual void WillClose() {}
    virtual void OnEscapeClose() { OnClose(); }
    // Ends the dialog: kills the animation, clears the callbacks and destroys the dialog's object.
    // The dialog must not be used afterwards.
    virtual void DidClose();
    // Alpha 0 to 1 in 0.15 s while the panel grows from 0 to 1 in 0.5 s (out-back).
    virtual void DoOpenAction();
    // Alpha to 0 in 0.1 s while the panel shrinks to 0 in 0.15 s, then DidClose.
    virtual void DoCloseAction();

    // WillClose, the closed callback (the stack lets go), then the close animation.
    void Close();
    // The panel drops in from above (0.5 s, out-back) while the dim background fades in to 0.4.
    void DoOpenActionTrans();
    // The whole dialog, and the panel's own group if it has one, fade out in 0.5 s, then DidClose.
    void DoCloseActionFade();
    // Destroys the dialog's object now: it leaves the screen at once and is gone by the frame's end.
    void DestroySelf();

    // A dialog destroyed without closing (its scene unloaded under it) is forgotten by the stack.
    void OnDestroy() override;

    // The animations' durations and figures.
    static constexpr double kOpenFadeTime = 0.15;
    static constexpr double kOpenScaleTime = 0.5;
    static constexpr double kCloseFadeTime = 0.1;
    static constexpr double kCloseScaleTime = 0.15;
    static constexpr double kTransTime = 0.5;
    static constexpr float kTransBackgroundAlpha = 0.4f;
    static constexpr float kTransStartHeight = 1800.0f;
    static constexpr double kFadeCloseTime = 0.5;

private:
    void StartAnimation(engine::Sequence sequence);
};

template <class T>
class DialogBase : public DialogBase<void> {
public:
    // The context this dialog was opened with, when it was a T; dropped at DidClose.
    std::shared_ptr<T> dialogContext;

    void Initialize(std::shared_ptr<DialogContext> context) override {
        dialogContext = std::dynamic_pointer_cast<T>(context);
        DialogBase<void>::Initialize(std::move(context));
    }
    void DidClose() override {
        DialogBase<void>::DidClose();
        dialogContext.reset();
    }
};

}  // namespace tamblin
