/*
 * Fills a coin pack row and reports its presses, with both buttons leading to the same handler.
 */
#include "game/economy/ShopCoinElement.h"

#include <string>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AppEvent.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"

namespace tamblin {

void ShopCoinElement::SetShopListInfo(const ShopCoinItemInfo& item) {
    info = item;
    // Two decimals are always shown, so 1.5 reads $1.50.
    if (priceText) priceText->text = fmt::format("${0:.2f}", info.Price);
    if (coinext) coinext->text = std::to_string(info.Coin);
    // Old listeners go first, so filling the row again does not make one press count twice.
    buttons_.UnwireAll();
    buttons_.Wire(itemButton, [this] { OnButtonClicked(); });
    buttons_.Wire(buyButton, [this] { OnButtonClicked(); });
    if (coinCountImage) coinCountImage->sprite = info.Image;
}

void ShopCoinElement::OnButtonClicked() {
    // Without a callback nobody would start the purchase, so neither the event nor the report goes
    // out.
    if (!clickCallback) return;
    engine::Ref<engine::Image> from = coinImage;
    Reg::EventDispatcher.DispatchEvent(AppEvent<engine::Ref<engine::Image>>(AppEventType::SHOP_BUY_ANIM, from));
    clickCallback(info);
    analytics::Report("coin", "shop_coin", std::to_string(info.Coin));
}

void ShopCoinElement::Dispose() {
    clickCallback = nullptr;
    buttons_.UnwireAll();
}

}  // namespace tamblin
