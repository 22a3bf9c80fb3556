/*
 * Binds the type and field names used in scene and prefab files to the C++ classes and members of
 * the dialogs and their helper components. It also connects the dialog manager to two engine-side
 * points: the sorting layer that dialog canvases fall back to, and the screens' back key. Each
 * string is a contract with the asset files: a member can be renamed freely, but a changed string
 * no longer matches files already written.
 */
#include "game/dialogs/DialogComponents.h"

#include <string>

// The field readers of the widget types come before the registry's binders.
#include "engine/ui/UiFields.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogFields.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogPreview.h"
#include "game/dialogs/DiffcultGuideDialog.h"
#include "game/dialogs/GamePauseDialog.h"
#include "game/dialogs/LoadingDialog.h"
#include "game/dialogs/PromptDialog.h"
#include "game/dialogs/SettingDialog.h"
#include "game/dialogs/Switch.h"
#include "game/dialogs/Toast.h"
#include "game/dialogs/UnlockTipDialog.h"
#include "game/shell/SceneBaseController.h"

namespace tamblin {

namespace {

// Above the screens' own layers, below the scene transitions (100).
constexpr int DialogSortingLayer = 50;

using engine::FieldBinder;

}  // namespace

// Has to run before a scene or prefab that names these types is loaded. A new dialog needs a
// registration here and, to be shown by type, an asset under "Dialogs/" called after its
// DialogTypeName; without that asset ShowDialog returns false.
void DialogComponents::Register() {
    using engine::ComponentRegistry;
    // DialogBase::Initialize puts a canvas whose asset names no layer into this one, so the name
    // must be defined before the first dialog is drawn.
    engine::SortingLayers::Define(DialogManager::SortingLayerName, DialogSortingLayer);
    // True means a dialog took the key. False, when no dialog is open or the top one refuses to
    // close, leaves the key to the screen.
    SceneBaseController::SetDialogBackKeyHandler([] { return DialogManager::Instance().TryToCloseDialog(); });

    // RegisterDialog binds the four fields shared by dialogs first, so the binders here list just
    // what each dialog adds. ShowDialog finds the component by its base type, so this name matters
    // to the asset's contents, not to its path.
    RegisterDialog<PromptDialog>("PromptDialog", [](FieldBinder<PromptDialog>& b) {
        b.Field("closeButton", &PromptDialog::closeButton)
            .Field("confirmButton", &PromptDialog::confirmButton)
            .Field("titleText", &PromptDialog::titleText)
            .Field("messageText", &PromptDialog::messageText);
    });
    // No binder is passed: the empty default is skipped, and the shared fields are all that an
    // asset can set.
    RegisterDialog<LoadingDialog>("LoadingDialog");
    RegisterDialog<SettingDialog>("SettingDialog", [](FieldBinder<SettingDialog>& b) {
        b.Field("closeButton", &SettingDialog::closeButton)
            .Field("feedbackButton", &SettingDialog::feedbackButton)
            .Field("rateButton", &SettingDialog::rateButton)
            .Field("shareButton", &SettingDialog::shareButton)
            .Field("soundSwitch", &SettingDialog::soundSwitch)
            .Field("notificationSwitch", &SettingDialog::notificationSwitch)
            .Field("versionText", &SettingDialog::versionText);
    });
    RegisterDialog<GamePauseDialog>("GamePauseDialog", [](FieldBinder<GamePauseDialog>& b) {
        b.Field("closeButton", &GamePauseDialog::closeButton)
            .Field("levelsButton", &GamePauseDialog::levelsButton)
            .Field("homeButton", &GamePauseDialog::homeButton)
            .Field("shopButton", &GamePauseDialog::shopButton);
    });
    RegisterDialog<UnlockTipDialog>("UnlockTipDialog", [](FieldBinder<UnlockTipDialog>& b) {
        b.Field("closeButton", &UnlockTipDialog::closeButton)
            .Field("requiredStarsText", &UnlockTipDialog::requiredStarsText)
            .Field("messageText", &UnlockTipDialog::messageText);
    });
    // The spelling is part of the name that asset files use, so it can change only together with
    // them.
    RegisterDialog<DiffcultGuideDialog>("DiffcultGuideDialog", [](FieldBinder<DiffcultGuideDialog>& b) {
        b.Field("closeButton", &DiffcultGuideDialog::closeButton)
            .Field("noButton", &DiffcultGuideDialog::noButton)
            .Field("confirmButton", &DiffcultGuideDialog::confirmButton);
    });

    // Registered directly and not through RegisterDialog, because the shared dialog fields do not
    // exist on this type.
    ComponentRegistry::Register<Switch>("Switch", [](FieldBinder<Switch>& b) {
        b.Field("bgImage", &Switch::bgImage)
            .Field("onHandleImage", &Switch::onHandleImage)
            .Field("offHandleImage", &Switch::offHandleImage)
            .Field("onBgSprite", &Switch::onBgSprite)
            .Field("offBgSprite", &Switch::offBgSprite)
            .Field("isOn", &Switch::isOn);
    });
    ComponentRegistry::Register<Toast>("Toast", [](FieldBinder<Toast>& b) {
        b.Field("toast", &Toast::toast)
            .Field("inTime", &Toast::inTime)
            .Field("stayTime", &Toast::stayTime)
            .Field("outTime", &Toast::outTime)
            .Field("showType", &Toast::showType)
            .Field("hideType", &Toast::hideType)
            .Field("showEaseType", &Toast::showEaseType)
            .Field("hideEaseType", &Toast::hideEaseType);
    });
    ComponentRegistry::Register<DialogPreview>("DialogPreview",
                                               [](FieldBinder<DialogPreview>& b) { b.Field("dialog", &DialogPreview::dialog); });
}

}  // namespace tamblin
