#pragma once
// One row of the shop's coin list: a coin pack's picture, its coins and its price. Pressing the
// row or its buy button tells the shop which coin picture the bought coins fly from
// (SHOP_BUY_ANIM) and then which pack to buy.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/economy/ShopCoinItemInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tamblin {

class ShopCoinElement : public engine::Component {
public:
    engine::Ref<engine::Button> itemButton, buyButton;
    engine::Ref<engine::Image> coinCountImage, coinImage;
    engine::Ref<engine::Text> priceText, coinext;
    ShopCoinItemInfo info;
    std::function<void(const ShopCoinItemInfo&)> clickCallback;

    void SetShopListInfo(const ShopCoinItemInfo& item);
    void RegisterClickListener(std::function<void(const ShopCoinItemInfo&)> callback) { clickCallback = std::move(callback); }
    void OnButtonClicked();
    // Drops the callback and the buttons' listeners.
    void Dispose();
    void OnDestroy() override { Dispose(); }

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
