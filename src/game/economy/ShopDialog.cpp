/*
 * Runs the shop page from opening to closing. Opening builds the rows, wires the buttons and
 * subscribes to events; after that a purchase or a video is started by a press and finished by an
 * event. Both ways of earning coins end in FlyFrom, which sets the starting point, and PlayAnim,
 * which grants the coins and starts the flight. The pending pack, the reward flag and the
 * animation flag carry the state between those steps.
 */
#include "game/economy/ShopDialog.h"

#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/PaymentController.h"
#include "game/economy/ShopBallElement.h"
#include "game/economy/ShopCoinElement.h"
#include "game/economy/ShopManager.h"
#include "game/economy/VideoController.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr float InactiveTabAlpha = 0.5f;

template <class T>
void Show(const engine::Ref<T>& widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}
// For a Ref to a GameObject this overload is chosen over the template, since the object is
// switched directly and not through a widget's gameObject().
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}
void TabText(const engine::Ref<engine::Text>& text, bool selected) {
    if (text) text->color = engine::Color{1.0f, 1.0f, 1.0f, selected ? 1.0f : InactiveTabAlpha};
}

// A row made from its prefab under `content`, or null (logged by the loader) without one.
template <class Row>
Row* MakeRow(const std::string& prefab, const engine::Ref<engine::RectTransform>& content) {
    if (!content) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(prefab, &content->gameObject());
    return object ? object->GetComponent<Row>() : nullptr;
}

}  // namespace

// ---- Opening

void ShopDialog::OnOpen() {
    // Without a context the tab is 0, and every value other than BallsTab (2) opens the coins tab.
    SetSelectedTab(dialogContext ? dialogContext->Tab : 0);
    LoadCoinItems();
    LoadBallItems();
    buttons_.Wire(backButton, [this] { OnBackClicked(); });
    buttons_.Wire(coinTab, [this] { OnCoinTabClicked(); });
    buttons_.Wire(ballTab, [this] { OnBallTabClicked(); });
    buttons_.Wire(watchVideoBtn, [this] { OnWatchVideoClicked(); });
    buttons_.Wire(watchVideoBtn2, [this] { OnWatchVideoClicked(); });
    using T = AppEventType;
    events_.Add(T::PaymentSuccess, this, &ShopDialog::OnPaySuccessHandler);
    events_.Add(T::PaymentFailed, this, &ShopDialog::OnPayFailedHandler);
    events_.Add(T::SHOP_BUY_ANIM, this, &ShopDialog::OnShopBuyHandler);
    events_.Add(T::ShopVideoClosed, this, &ShopDialog::OnShopVideoClosedHandler);
    events_.Add(T::ShopVideoLoaded, this, &ShopDialog::OnShopVideoLoadHandler);
    events_.Add(T::ShopVideoRewarded, this, &ShopDialog::OnShopVideoRewardedHandler);
    UpdateWatchVideoBtn();
    const AppHintRewardAd& video = AppHintRewardAd::ShopVideo();
    // The load starts after the subscriptions above, so a loaded event raised during the call
    // still reaches the page.
    if (!video.IsLoaded()) video.LoadAd();
    DialogBase::OnOpen();
    analytics::Track(Tag, "show");
}

void ShopDialog::SetSelectedTab(int tab) {
    if (tab == BallsTab) {
        ShowBallTab();
    } else {
        ShowCoinsTab();
    }
}

void ShopDialog::ShowCoinsTab() { ShowTab(true); }

void ShopDialog::ShowBallTab() { ShowTab(false); }

void ShopDialog::ShowTab(bool coins) {
    Show(coinScroScrollView, coins);
    Show(ballScroScrollView, !coins);
    // The selected tab's own button is disabled, so only the other one can be pressed.
    if (coinTab) coinTab->interactable = !coins;
    if (ballTab) ballTab->interactable = coins;
    TabText(coinTabText, coins);
    TabText(ballTabText, !coins);
}

void ShopDialog::LoadCoinItems() {
    for (const ShopCoinItemInfo& pack : ShopManager::GetShopInfos()) {
        ShopCoinElement* row = MakeRow<ShopCoinElement>(ShopCoinElementPrefab, coinScrollContent);
        // Every row uses the same prefab and container, so a failure ends the loop instead of
        // repeating for each pack.
        if (!row) return;
        row->SetShopListInfo(pack);
        row->RegisterClickListener([this](const ShopCoinItemInfo& info) { OnCoinItemButtonClicked(info); });
        ShopCoinItems.emplace_back(row);
    }
}

void ShopDialog::LoadBallItems() {
    for (const ShopBallCellInfo& ball : ShopManager::GetShopBallInfos()) {
        ShopBallElement* row = MakeRow<ShopBallElement>(ShopBallElementPrefab, ballScrollContent);
        if (!row) return;
        row->SetListInfo(ball);
        row->RegisterClickListener([this](const ShopBallCellInfo& info) { OnBallItemButtonClicked(info); });
        ShopBallItems.emplace_back(row);
    }
}

// ---- Tabs and rows

void ShopDialog::OnBallTabClicked() {
    SoundHelper::Button();
    ShowBallTab();
}

void ShopDialog::OnCoinTabClicked() {
    SoundHelper::Button();
    ShowCoinsTab();
}

void ShopDialog::OnBallItemButtonClicked(const ShopBallCellInfo& /*info*/) {
    SoundHelper::Button();
    // Putting a ball in use changes two rows, the new one to USING and the former one back to USE,
    // so all are refreshed and the pressed ball's info is not needed.
    for (const auto& row : ShopBallItems) {
        if (row) row->UpdateButtonStatus();
    }
}

void ShopDialog::OnCoinItemButtonClicked(const ShopCoinItemInfo& info) {
    // Stored before the purchase starts, so that an answer arriving during the call already finds
    // its pack.
    currentPayItemInfo = info;
    PaymentController::GotoPayment(info.SkuInfo, "");
}

void ShopDialog::OnShopBuyHandler(AppEvent<engine::Ref<engine::Image>>& evt) { coinItemImage = evt.Data; }

// ---- Purchases

void ShopDialog::OnPaySuccessHandler(AppEvent<std::string>& evt) {
    // The event reaches every subscriber, so the product is compared with the pending pack; any
    // other answer leaves that pack waiting.
    if (!currentPayItemInfo || evt.Data != currentPayItemInfo->SkuInfo) return;
    // Copied out first, because reset() destroys the pack it is read from.
    const int coins = currentPayItemInfo->Coin;
    currentPayItemInfo.reset();
    FlyFrom(coinItemImage);
    // PlayAnim does nothing while this flag is set, so each new grant clears it just before the
    // call.
    _isShowRewardAnim = false;
    PlayAnim(coins);
    analytics::ReportRealTime(Tag, evt.Data, "success");
}

void ShopDialog::OnPayFailedHandler(AppEvent<std::string>& evt) {
    if (!currentPayItemInfo || evt.Data != currentPayItemInfo->SkuInfo) return;
    currentPayItemInfo.reset();
    if (Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid(PayFailed);
    analytics::ReportRealTime(Tag, evt.Data, "fail");
}

// ---- The video

void ShopDialog::UpdateWatchVideoBtn() {
    if (!watchVideoBtn) return;
    // One value drives all the widgets below: not ready shows the loading object and hides the
    // flag, ready does the reverse.
    const bool ready = AppHintRewardAd::ShopVideo().IsLoadedWhenShow();
    if (watchVideoBtn2) watchVideoBtn2->interactable = ready;
    Show(watchVideoLoaing, !ready);
    Show(watchVideoFlag, ready);
}

void ShopDialog::OnWatchVideoClicked() {
    SoundHelper::Button();
    VideoController::Instance().TryLookVideo(VideoController::shopVideoReward);
    analytics::Report(Tag, "watchad");
    // A page opened from the hint sends this report in addition to the general one.
    if (dialogContext && dialogContext->From == "Hint") analytics::Report(Tag, "clk_hint_ad");
}

void ShopDialog::OnShopVideoLoadHandler(AppEvent<>& /*evt*/) { UpdateWatchVideoBtn(); }

void ShopDialog::OnShopVideoRewardedHandler(AppEvent<>& /*evt*/) {
    _isRewarded = true;
    UpdateWatchVideoBtn();
}

void ShopDialog::OnShopVideoClosedHandler(AppEvent<>& /*evt*/) {
    // The reward and the closing are separate events: the first sets the flag, and this one pays
    // VideoCoins only if it is set, so the reward has to come first.
    if (!_isRewarded) return;
    // One reward per rewarded video: a later video closed without its reward pays nothing.
    _isRewarded = false;
    FlyFrom(videoCoinImage);
    _isShowRewardAnim = false;
    PlayAnim(VideoCoins);
}

// ---- Coins

void ShopDialog::FlyFrom(const engine::Ref<engine::Image>& image) {
    coinItemImage = image;
    // Without an image the container stays where it was, and PlayAnim then passes a null source.
    if (coinAnimContainer && image) coinAnimContainer->transform().SetPosition(image->transform().position());
}

void ShopDialog::PlayAnim(int coins) {
    if (_isShowRewardAnim) return;
    _isShowRewardAnim = true;
    // Added to what is still shown as granted, so that coins of an earlier flight not yet
    // credited are not lost when the page closes.
    rewards.Grant(coins);
    const engine::GameObject* source = coinItemImage ? &coinItemImage->gameObject() : nullptr;
    rewards.Fly(CoinFlight::Shop, source, coinAnimContainer.get(), target ? &target->transform() : nullptr, coins);
}

// ---- Closing

void ShopDialog::OnBackClicked() {
    SoundHelper::Button();
    Close();
}

void ShopDialog::WillClose() {
    DialogBase::WillClose();
    buttons_.UnwireAll();
    events_.RemoveAll();
    // Disposing drops the callbacks that hold this page's pointer. Ball rows drop theirs in their
    // own OnDestroy.
    for (const auto& row : ShopCoinItems) {
        if (row) row->Dispose();
    }
    rewards.Close();
}

void ShopDialog::OnDestroy() {
    // WillClose may already have done this and the next step, so both must tolerate a second call.
    events_.RemoveAll();
    rewards.Close();
    DialogBase::OnDestroy();
}

}  // namespace tamblin
