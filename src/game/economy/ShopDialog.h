#pragma once
// The shop page: a coins tab (coin packs bought with money, and a video worth 100 coins) and a
// balls tab (ball skins bought with coins and put in use). Coins granted here fly to the page's
// coin counter and are added part-way through the flight, or when the page closes first.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/AppEvent.h"
#include "game/dialogs/ButtonWiring.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/EventSubscriptions.h"
#include "game/economy/CoinRewards.h"
#include "game/economy/ShopBallCellInfo.h"
#include "game/economy/ShopCoinItemInfo.h"
#include "game/economy/ShopDialogContext.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace tamblin {

class ShopBallElement;
class ShopCoinElement;

class ShopDialog : public DialogBase<ShopDialogContext> {
public:
    static constexpr int BallsTab = 2;
    static constexpr int VideoCoins = 100;
    static constexpr const char* PayFailed = "Pay Failed";

    // Widgets, from the asset.
    engine::Ref<engine::Button> backButton, coinTab, ballTab, watchVideoBtn, watchVideoBtn2;
    engine::Ref<engine::Text> ballTabText, coinTabText;
    engine::Ref<engine::GameObject> watchVideoLoaing, watchVideoFlag, coinAnimContainer;
    engine::Ref<engine::ScrollRect> coinScroScrollView, ballScroScrollView;
    engine::Ref<engine::RectTransform> ballScrollContent, coinScrollContent, target;
    engine::Ref<engine::Image> videoCoinImage;
    // The rows' prefabs.
    std::string ShopBallElementPrefab = "Prefabs/ShopBallElement";
    std::string ShopCoinElementPrefab = "Prefabs/ShopCoinElement";

    // Page state.
    std::string Tag = "shop";
    std::vector<engine::Ref<ShopBallElement>> ShopBallItems;
    std::vector<engine::Ref<ShopCoinElement>> ShopCoinItems;
    bool _isShowRewardAnim = false;
    bool _isRewarded = false;
    CoinRewards rewards;                          // willAddCoins and the running coin flights
    engine::Ref<engine::Image> coinItemImage;     // where the next coin flight starts
    std::optional<ShopCoinItemInfo> currentPayItemInfo;  // the pack being bought

    int willAddCoins() const { return rewards.pending(); }

    DialogType GetDialogType() const override { return DialogType::ShopDialog; }
    void OnOpen() override;
    void WillClose() override;
    // A page whose scene unloads under it still adds the coins it showed.
    void OnDestroy() override;

    void SetSelectedTab(int tab);
    void ShowCoinsTab();
    void ShowBallTab();
    void LoadCoinItems();
    void LoadBallItems();
    void OnBallTabClicked();
    void OnCoinTabClicked();
    void OnBallItemButtonClicked(const ShopBallCellInfo& info);
    void OnCoinItemButtonClicked(const ShopCoinItemInfo& info);
    void OnBackClicked();
    void OnWatchVideoClicked();
    void OnShopBuyHandler(AppEvent<engine::Ref<engine::Image>>& evt);
    void OnPaySuccessHandler(AppEvent<std::string>& evt);
    void OnPayFailedHandler(AppEvent<std::string>& evt);
    // Flies `coins` to the counter from `coinItemImage`, once per grant.
    void PlayAnim(int coins);
    void UpdateWatchVideoBtn();
    void OnShopVideoLoadHandler(AppEvent<>& evt);
    void OnShopVideoRewardedHandler(AppEvent<>& evt);
    void OnShopVideoClosedHandler(AppEvent<>& evt);

private:
    // The next flight starts from `image`, with the flying coins' container moved onto it.
    void FlyFrom(const engine::Ref<engine::Image>& image);
    void ShowTab(bool coins);

    ButtonWiring buttons_;
    EventSubscriptions events_;
};

}  // namespace tamblin
