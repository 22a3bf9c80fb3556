#pragma once
// One row of the shop's ball list: the ball's picture and either its price to buy it or the
// "USE" / "USING" button. Buying pays and puts the ball in use; using stores it as the ball in
// use. Either way the row tells the shop, which refreshes every row.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/economy/ShopBallCellInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tamblin {

class ShopBallElement : public engine::Component {
public:
    static constexpr const char* NoEnoughCoins = "No enough coins";

    engine::Ref<engine::Button> useButton, buyButton;
    engine::Ref<engine::Text> useButtonText, priceInfo;
    engine::Ref<engine::Image> ballImage;
    ShopBallCellInfo ballInfo;
    std::function<void(const ShopBallCellInfo&)> clickCallback;

    void Awake() override;
    void OnDestroy() override;

    void SetListInfo(const ShopBallCellInfo& cellInfo);
    void SetBallImage();
    void UpdateButtonStatus();
    void OnUseButtonClicked();
    void OnBuyButtonClicked();
    void CallBack();
    void RegisterClickListener(std::function<void(const ShopBallCellInfo&)> callback) { clickCallback = std::move(callback); }

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
