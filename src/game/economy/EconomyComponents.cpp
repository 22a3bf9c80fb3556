/*
 * Ties the type and field names used by scene and prefab files to the C++ component classes and
 * their members. One call of Register enters the types one after another, and each binder lambda
 * pairs a name string with a member pointer, so that the registry can fill that member from the
 * asset. Plain components go straight to ComponentRegistry, dialogs go through RegisterDialog, and
 * the shop's types are handed on to ShopComponents. The dialogs later read these members in OnOpen
 * and null-check their widgets there, so a widget left out of an asset usually just stays away.
 */
#include "game/economy/EconomyComponents.h"

// The field readers of the widget types come before the registry's binders.
#include "engine/ui/UiFields.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogFields.h"
#include "game/economy/AndroidAdBridge.h"
#include "game/economy/CoinAnim.h"
#include "game/economy/CoinCanvasBtn.h"
#include "game/economy/CoinUpdater.h"
#include "game/economy/HintByCoinDialog.h"
#include "game/economy/HintReminderDialog.h"
#include "game/economy/LevelResultDialog.h"
#include "game/economy/PaymentController.h"
#include "game/economy/ShopComponents.h"
#include "game/gameplay/StarArea.h"

namespace tamblin {

// The strings are the side the assets see. A C++ member can be renamed freely while its string
// stays, but changing a string cuts off the assets that were saved with the old one.
void EconomyComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    // This type and the next are registered without a binder, so no field of theirs is offered to
    // the assets here.
    ComponentRegistry::Register<AndroidAdBridge>("AndroidAdBridge");
    ComponentRegistry::Register<PaymentController>("PaymentController");
    // A widget reference and a plain number are bound the same way; the member pointer gives the
    // type of the value.
    ComponentRegistry::Register<CoinUpdater>("CoinUpdater", [](FieldBinder<CoinUpdater>& b) {
        b.Field("countText", &CoinUpdater::countText).Field("animationDuration", &CoinUpdater::animationDuration);
    });
    // The win and fail halves of the page have widgets of their own, such as levelText and
    // failLevelText. LevelResultDialog shows one half and hides the other, so both sets have to be
    // bound.
    RegisterDialog<LevelResultDialog>("LevelResultDialog", [](FieldBinder<LevelResultDialog>& b) {
        using D = LevelResultDialog;
        b.Field("target", &D::target)
            .Field("hintButton", &D::hintButton)
            .Field("gameCenterButton", &D::gameCenterButton)
            .Field("hintNotice", &D::hintNotice)
            .Field("removeAdButton", &D::removeAdButton)
            .Field("panelArea", &D::panelArea)
            .Field("navBarTransform", &D::navBarTransform)
            .Field("coinAnimContainer", &D::coinAnimContainer)
            .Field("uploadVideoContainer", &D::uploadVideoContainer)
            .Field("playBackButton", &D::playBackButton)
            .Field("shareVideoButton", &D::shareVideoButton)
            .Field("backButton", &D::backButton)
            .Field("challengeButton", &D::challengeButton)
            .Field("systemConfetti", &D::systemConfetti)
            .Field("starArea", &D::starArea)
            .Field("coinCountTransform", &D::coinCountTransform)
            .Field("coinImage", &D::coinImage)
            .Field("rewardPanel", &D::rewardPanel)
            .Field("rewardContainer", &D::rewardContainer)
            .Field("amountText", &D::amountText)
            .Field("levelText", &D::levelText)
            .Field("nextLevelBtn", &D::nextLevelBtn)
            .Field("successGoLevelsBtn", &D::successGoLevelsBtn)
            .Field("successReplayBtn", &D::successReplayBtn)
            .Field("successAdBtnContainer", &D::successAdBtnContainer)
            .Field("successChapterBoxBtn", &D::successChapterBoxBtn)
            .Field("watchVideoBtn", &D::watchVideoBtn)
            .Field("winVideoImage", &D::winVideoImage)
            .Field("multiplierText", &D::multiplierText)
            .Field("watchVideoLoading", &D::watchVideoLoading)
            .Field("successButtonsContainer", &D::successButtonsContainer)
            .Field("failRewardPanel", &D::failRewardPanel)
            .Field("failRewardContainer", &D::failRewardContainer)
            .Field("failLevelText", &D::failLevelText)
            .Field("failReplayBtn", &D::failReplayBtn)
            .Field("failGoLevelsBtn", &D::failGoLevelsBtn)
            .Field("failWatchVideoBtn", &D::failWatchVideoBtn)
            .Field("failVideoImage", &D::failVideoImage)
            .Field("failAmountText", &D::failAmountText)
            .Field("failWatchVideoLoading", &D::failWatchVideoLoading)
            .Field("failButtonsContainer", &D::failButtonsContainer);
    });
    // Only the widgets are bound. The two subtitles are constants of the class, and OnOpen
    // overwrites the subtitle's text with one of them.
    RegisterDialog<HintReminderDialog>("HintReminderDialog", [](FieldBinder<HintReminderDialog>& b) {
        using D = HintReminderDialog;
        b.Field("reminderCheckImage", &D::reminderCheckImage)
            .Field("closeBtn", &D::closeBtn)
            .Field("submitBtn", &D::submitBtn)
            .Field("checkBox", &D::checkBox)
            .Field("coinText", &D::coinText)
            .Field("subtitle", &D::subtitle)
            .Field("Box", &D::Box);
    });
    // The price and the closing delay are constants of HintByCoinDialog and not fields, so an
    // asset cannot change them.
    RegisterDialog<HintByCoinDialog>("HintByCoinDialog", [](FieldBinder<HintByCoinDialog>& b) {
        using D = HintByCoinDialog;
        b.Field("closeBtn", &D::closeBtn)
            .Field("submitBtn", &D::submitBtn)
            .Field("checkBox", &D::checkBox)
            .Field("reminderCheckImage", &D::reminderCheckImage)
            .Field("coinText", &D::coinText);
    });
    // The strings repeat the members' spelling, here with a capital first letter.
    ComponentRegistry::Register<CoinCanvasBtn>("CoinCanvasBtn", [](FieldBinder<CoinCanvasBtn>& b) {
        b.Field("CoinBtn", &CoinCanvasBtn::CoinBtn).Field("CoinTextBtn", &CoinCanvasBtn::CoinTextBtn);
    });
    // CoinAnim has its own animationDuration, bound apart from the field of the same name in
    // CoinUpdater.
    ComponentRegistry::Register<CoinAnim>("CoinAnim", [](FieldBinder<CoinAnim>& b) {
        b.Field("countText", &CoinAnim::countText)
            .Field("animationDuration", &CoinAnim::animationDuration)
            .Field("numCoins", &CoinAnim::numCoins);
    });
    // The shop's types come in through the same call, so a caller of this method needs no second
    // one.
    ShopComponents::Register();
}

}  // namespace tamblin
