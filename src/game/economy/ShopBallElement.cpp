/*
 * Shows one ball and turns its button presses into ShopManager calls. SetListInfo fills the row,
 * and UpdateButtonStatus rereads ownership and use, so it can also be called alone to refresh. A
 * press does not redraw the row itself; the click callback lets the owner do that for the whole
 * list.
 */
#include "game/economy/ShopBallElement.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ShopManager.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

void ShopBallElement::Awake() {
    buttons_.Wire(buyButton, [this] { OnBuyButtonClicked(); });
    buttons_.Wire(useButton, [this] { OnUseButtonClicked(); });
}

void ShopBallElement::OnDestroy() {
    buttons_.UnwireAll();
    clickCallback = nullptr;
}

void ShopBallElement::SetListInfo(const ShopBallCellInfo& cellInfo) {
    ballInfo = cellInfo;
    SetBallImage();
    UpdateButtonStatus();
}

void ShopBallElement::SetBallImage() {
    if (ballImage) ballImage->sprite = ballInfo.image();
}

void ShopBallElement::UpdateButtonStatus() {
    const bool owned = ballInfo.isBought();
    if (useButton) useButton->gameObject().SetActive(owned);
    if (buyButton) buyButton->gameObject().SetActive(!owned);
    if (owned) {
        // The trailing underscore is needed because using is a C++ keyword.
        const bool using_ = ballInfo.isUsing();
        if (useButtonText) useButtonText->text = using_ ? "USING" : "USE";
        // The ball already in use cannot be pressed again; its button becomes active once another
        // ball is in use and the row is refreshed.
        if (useButton) useButton->interactable = !using_;
        return;
    }
    if (buyButton) buyButton->interactable = true;
    if (priceInfo) priceInfo->text = std::to_string(ballInfo.price);
}

void ShopBallElement::OnUseButtonClicked() {
    ShopManager::UseBall(ballInfo.id);
    CallBack();
}

void ShopBallElement::OnBuyButtonClicked() {
    // A balance equal to the price is enough: 200 coins buy a ball priced 200, 199 only bring up
    // the toast.
    if (CurrencyManager::CoinCount() < ballInfo.price) {
        if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid(NoEnoughCoins);
        return;
    }
    // Paying, the flag and the ball in use are stored together, with the analytics.
    if (ShopManager::BuyBall(ballInfo.id)) CallBack();
}

void ShopBallElement::CallBack() {
    if (clickCallback) clickCallback(ballInfo);
}

}  // namespace tamblin
