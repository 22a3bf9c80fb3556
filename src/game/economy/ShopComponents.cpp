/*
 * Ties component type names and field names, as strings, to C++ classes and their members, so that
 * widgets set up in an asset reach the right Ref. Dialogs go through RegisterDialog and the two
 * shop rows through ComponentRegistry directly. Each binder lambda lists one class's fields; what
 * the code fills at run time is left out. The strings are the asset side of the contract, so
 * renaming a member in C++ must leave its string as it is unless the assets change too.
 */
#include "game/economy/ShopComponents.h"

// The field readers of the widget types come before the registry's binders.
#include "engine/ui/UiFields.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogFields.h"
#include "game/economy/GameContinueDialog.h"
#include "game/economy/LuckySpinDialog.h"
#include "game/economy/ShopBallElement.h"
#include "game/economy/ShopCoinElement.h"
#include "game/economy/ShopDialog.h"
#include "game/economy/WelBackDialog.h"
#include "game/gameplay/StarArea.h"

namespace tamblin {

void ShopComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    // Odd spellings such as watchVideoLoaing and coinScroScrollView are part of the field names
    // and have to match on both sides. The two prefab paths are bound as well, so an asset can
    // give others than the defaults in the class. Page state such as currentPayItemInfo and the
    // row lists is not bound, since the page builds it after opening.
    RegisterDialog<ShopDialog>("ShopDialog", [](FieldBinder<ShopDialog>& b) {
        using D = ShopDialog;
        b.Field("backButton", &D::backButton)
            .Field("coinTab", &D::coinTab)
            .Field("ballTab", &D::ballTab)
            .Field("ballTabText", &D::ballTabText)
            .Field("coinTabText", &D::coinTabText)
            .Field("watchVideoBtn", &D::watchVideoBtn)
            .Field("watchVideoBtn2", &D::watchVideoBtn2)
            .Field("watchVideoLoaing", &D::watchVideoLoaing)
            .Field("watchVideoFlag", &D::watchVideoFlag)
            .Field("coinScroScrollView", &D::coinScroScrollView)
            .Field("ballScroScrollView", &D::ballScroScrollView)
            .Field("ballScrollContent", &D::ballScrollContent)
            .Field("coinScrollContent", &D::coinScrollContent)
            .Field("target", &D::target)
            .Field("coinAnimContainer", &D::coinAnimContainer)
            .Field("videoCoinImage", &D::videoCoinImage)
            .Field("ShopBallElementPrefab", &D::ShopBallElementPrefab)
            .Field("ShopCoinElementPrefab", &D::ShopCoinElementPrefab);
    });
    // Only widgets are bound. ballInfo and clickCallback come from the shop page through
    // SetListInfo and RegisterClickListener when it makes the row.
    ComponentRegistry::Register<ShopBallElement>("ShopBallElement", [](FieldBinder<ShopBallElement>& b) {
        using E = ShopBallElement;
        b.Field("useButton", &E::useButton)
            .Field("useButtonText", &E::useButtonText)
            .Field("buyButton", &E::buyButton)
            .Field("ballImage", &E::ballImage)
            .Field("priceInfo", &E::priceInfo);
    });
    // The two images differ in use: coinCountImage gets the pack's picture, while coinImage is the
    // one sent with SHOP_BUY_ANIM as the start of the coin flight. The pack itself arrives through
    // SetShopListInfo.
    ComponentRegistry::Register<ShopCoinElement>("ShopCoinElement", [](FieldBinder<ShopCoinElement>& b) {
        using E = ShopCoinElement;
        b.Field("itemButton", &E::itemButton)
            .Field("buyButton", &E::buyButton)
            .Field("coinCountImage", &E::coinCountImage)
            .Field("coinImage", &E::coinImage)
            .Field("priceText", &E::priceText)
            .Field("coinext", &E::coinext);
    });
    // Some names, such as coinAnimContainer and target, also occur in ShopDialog, but each binder
    // points at its own class, so changing one dialog's entry does not affect the other.
    RegisterDialog<WelBackDialog>("WelBackDialog", [](FieldBinder<WelBackDialog>& b) {
        using D = WelBackDialog;
        b.Field("watchADButton", &D::watchADButton)
            .Field("claimButton", &D::claimButton)
            .Field("closeButton", &D::closeButton)
            .Field("watchADButtonLoading", &D::watchADButtonLoading)
            .Field("coinAnimContainer", &D::coinAnimContainer)
            .Field("videoImage", &D::videoImage)
            .Field("initCountText", &D::initCountText)
            .Field("countMultiple", &D::countMultiple)
            .Field("coinImage", &D::coinImage)
            .Field("target", &D::target);
    });
    // resultObjs is a list whose order matters, because it follows LuckySpinResult: entry 0 is the
    // x30 display, then x5, x10, x20, the second x5 and the second x10. The spin's state, result
    // and target angle are run-time values and stay unbound.
    RegisterDialog<LuckySpinDialog>("LuckySpinDialog", [](FieldBinder<LuckySpinDialog>& b) {
        using D = LuckySpinDialog;
        b.Field("panel", &D::panel)
            .Field("resultObjs", &D::resultObjs)
            .Field("Text5M", &D::Text5M)
            .Field("Text5M2", &D::Text5M2)
            .Field("Text10M", &D::Text10M)
            .Field("Text10M2", &D::Text10M2)
            .Field("Text20M", &D::Text20M)
            .Field("Text30M", &D::Text30M)
            .Field("resultContainer", &D::resultContainer)
            .Field("resultCanvasGroup", &D::resultCanvasGroup)
            .Field("closeButton", &D::closeButton)
            .Field("tapButton", &D::tapButton)
            .Field("spinImage", &D::spinImage)
            .Field("spinButton", &D::spinButton)
            .Field("spinButtonText", &D::spinButtonText)
            .Field("resultMaskImage", &D::resultMaskImage)
            .Field("resultLightImage", &D::resultLightImage);
    });
    // The alias D is local to each lambda, so here it means GameContinueDialog and a block copied
    // for a new dialog needs only its alias and names changed.
    RegisterDialog<GameContinueDialog>("GameContinueDialog", [](FieldBinder<GameContinueDialog>& b) {
        using D = GameContinueDialog;
        b.Field("levelText", &D::levelText)
            .Field("buttonText", &D::buttonText)
            .Field("starArea", &D::starArea)
            .Field("countDownImage", &D::countDownImage)
            .Field("topContainer", &D::topContainer)
            .Field("buttonAreaContainer", &D::buttonAreaContainer)
            .Field("watchAdBtn", &D::watchAdBtn)
            .Field("closeBtn", &D::closeBtn);
    });
}

}  // namespace tamblin
