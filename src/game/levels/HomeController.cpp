/*
 * Sets up the title screen on Start and takes it apart again in Dispose. Start picks the visible
 * buttons from the challenge guide, the user strategy and the ad-free state, connects the click
 * listeners and subscribes to the payment events. Clicks then lead on to SceneNavigator,
 * DialogManager or PaymentController, and the outcome of a purchase comes back through the two
 * payment handlers. The listener ids and the subscribed flag record what is attached, so neither a
 * repeated Start nor a repeated Dispose attaches or detaches anything twice.
 */
#include "game/levels/HomeController.h"

#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/LoadingDialogContext.h"
#include "game/dialogs/SettingDialogContext.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/PaymentController.h"
#include "game/economy/ShopDialogContext.h"
#include "game/economy/UserStrategy.h"
#include "game/economy/WelBackDialogContext.h"
#include "game/gameplay/mechanisms/Blink.h"
#include "game/levels/ChallengeRecord.h"
#include "game/shell/Application.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

constexpr int kSkinShopTab = 2;
constexpr float kWelcomeLoadingMaxSeconds = 0.5f;

// Seeded once, so that headless runs stay repeatable.
std::mt19937& LoadingRandom() {
    static std::mt19937 random{20240611u};
    return random;
}

// The id doubles as the "connected" mark: a listener is added only while it is 0, so a second call
// leaves the first handler alone instead of making one click run two.
void Connect(const engine::Ref<engine::Button>& button, engine::ListenerId& id, std::function<void()> handler) {
    if (button && !id) id = button->onClick.AddListener(std::move(handler));
}

// The id is zeroed even when the button is gone, so a further call does nothing and Connect can
// attach anew.
void Disconnect(const engine::Ref<engine::Button>& button, engine::ListenerId& id) {
    if (button && id) button->onClick.RemoveListener(id);
    id = 0;
}

}  // namespace

void HomeController::Start() {
    SceneBaseController::Start();
    bool showChallenge = ChallengeRecord::HasGuideShown() || UserStrategy::IsHomeChallengeActive();
    if (challengeButton) challengeButton->gameObject().SetActive(showChallenge);
    // Without a platform API the user counts as not ad-free, and the purchase button stays
    // visible.
    bool adFree = Reg::PlatformAPI && Reg::PlatformAPI->IsAdFreeUser();
    if (noAdButton) noAdButton->gameObject().SetActive(!adFree);
    if (adFree) MoveSkinButtonToNoAdPlace();

    Connect(tapToStartButton, startListener_, [this] { OnTapToStartClicked(); });
    // A hidden button gets no listener. Its id stays 0, which Disconnect later takes as nothing to
    // remove.
    if (showChallenge) Connect(challengeButton, challengeListener_, [this] { OnChallengeClicked(); });
    if (!adFree) Connect(noAdButton, noAdListener_, [this] { OnRemoveAddClicked(); });
    Connect(skinButton, skinListener_, [this] { OnSkinShopClicked(); });
    Connect(settingButton, settingListener_, [this] { OnSettingClicked(); });
    Subscribe(true);

    Reg::challengeContinueNum = 0;
    Reg::lastPlayLevel = 0;
    if (Reg::PlatformAPI) Reg::PlatformAPI->ReportEvent("coin", "login", std::to_string(CurrencyManager::CoinCount()));
    if (challengeDot) {
        bool played = CPlayerPrefs::GetBool(PrefKeys::CHALLENGE_PLAYED, false);
        // Both conditions must hold: playing the challenge or having seen its guide is each enough
        // to keep the dot off.
        challengeDot->gameObject().SetActive(!played && !ChallengeRecord::HasGuideShown());
    }
    OnHandledFromNotification();
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior("home", "");
}

void HomeController::Subscribe(bool on) {
    // The dispatcher is called only on a change of state, so each subscription is matched by one
    // removal. Both directions build a new Listener, so the object and method named here must stay
    // the same for on and off.
    if (on == subscribed_) return;
    subscribed_ = on;
    using Listener = AppEventListener<AppEvent<std::string>>;
    Reg::EventDispatcher.SetEventListener(on, AppEventType::PaymentSuccess, Listener(this, &HomeController::OnPaySuccessHandler));
    Reg::EventDispatcher.SetEventListener(on, AppEventType::PaymentFailed, Listener(this, &HomeController::OnPayFailedHandler));
}

// OnDestroy calls this too, so it can run twice; the second run finds the ids at 0 and subscribed_
// false. The click handlers and payment listeners all hold this controller's pointer and must be
// detached before it goes away.
void HomeController::Dispose() {
    if (blink) blink->Stop();
    Disconnect(tapToStartButton, startListener_);
    Disconnect(challengeButton, challengeListener_);
    Disconnect(noAdButton, noAdListener_);
    Disconnect(skinButton, skinListener_);
    Disconnect(settingButton, settingListener_);
    Subscribe(false);
}

void HomeController::GoBack() { Application::Quit(); }

void HomeController::OnTapToStartClicked() {
    SoundHelper::SceneTransition();
    GotoNextScene();
}

// Difficulty mode wins over the other two routes. Otherwise the first tap during a first launch
// opens the chapter list, and a second tap after coming back opens the level list.
void HomeController::GotoNextScene() {
    // Read before isFirstEnter is cleared below; in the other order firstVisit would always be
    // false. The tap uses up the flag in difficulty mode as well.
    bool firstVisit = UserStrategy::IsFirstLaunch() && isFirstEnter;
    isFirstEnter = false;
    if (UserStrategy::IsInDifficultyMode()) {
        SceneNavigator::GotoDifficulityList(TransitionType::Flash);
    } else if (firstVisit) {
        SceneNavigator::GotoChapterList(TransitionType::Flash);
    } else {
        SceneNavigator::GotoLevelList(0, TransitionType::Flash);
    }
}

void HomeController::OnChallengeClicked() {
    SoundHelper::SceneTransition();
    GotoChallengeLevel();
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior("home", "challenge");
}

void HomeController::GotoChallengeLevel() {
    // The reset has to come before CurrentRound() is read, so that the scene opens on the round of
    // the fresh record and not on that of an earlier run.
    ChallengeRecord::Reset(1);
    SceneNavigator::GotoChallengeLevel(ChallengeRecord::CurrentRound(), TransitionType::Flash);
    Reg::challengeContinueNum = 0;
    if (Reg::PlatformAPI) Reg::PlatformAPI->ReportEvent("challenge", "home_click", "");
}

void HomeController::OnRemoveAddClicked() {
    SoundHelper::Button();
    // Through the payment controller, which passes on only answers to purchases it started.
    PaymentController::GotoPayment(NoAdsProductId, "home");
}

void HomeController::OnSkinShopClicked() {
    SoundHelper::Button();
    auto context = std::make_shared<ShopDialogContext>("Home");
    context->Tab = kSkinShopTab;
    DialogManager::Instance().ShowDialog(DialogType::ShopDialog, context, DialogShowOption::STACK);
}

void HomeController::OnSettingClicked() {
    SoundHelper::Button();
    DialogManager::Instance().ShowDialog(DialogType::SettingDialog, std::make_shared<SettingDialogContext>("Setting"),
                                         DialogShowOption::STACK);
}

// The event carries the product id, and success of any other product is ignored. Handling the same
// success twice changes nothing, because the remove-ads button keeps its position while hidden and
// the skin button is moved to the same spot.
void HomeController::OnPaySuccessHandler(AppEvent<std::string>& evt) {
    if (evt.Data != NoAdsProductId) return;
    if (noAdButton) noAdButton->gameObject().SetActive(false);
    MoveSkinButtonToNoAdPlace();
}

void HomeController::OnPayFailedHandler(AppEvent<std::string>& evt) {
    if (evt.Data == NoAdsProductId && Reg::PlatformAPI) Reg::PlatformAPI->ShowToastAndroid("Pay Failed");
}

// Anchors and anchored position are copied together because the position is measured from the
// anchors; copying it alone could land the button elsewhere. Size and pivot remain the skin
// button's own. If either button or its RectTransform is absent, nothing moves.
void HomeController::MoveSkinButtonToNoAdPlace() {
    if (!skinButton || !noAdButton) return;
    auto* from = noAdButton->GetComponent<engine::RectTransform>();
    auto* to = skinButton->GetComponent<engine::RectTransform>();
    if (!from || !to) return;
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->anchoredPosition = from->anchoredPosition;
}

void HomeController::OnHandledFromNotification() {
    if (Reg::isFromLoginReward || !Reg::PlatformAPI || !Reg::PlatformAPI->IsFromLoginRewardNotify()) return;
    // Marks the notification as handled before the dialog is tried, so a later visit to this
    // screen does not react to it again, even if ShowWelcomDialog declines to show anything.
    Reg::isFromLoginReward = true;
    ShowWelcomDialog(true);
}

// Works in two steps: a short loading dialog is shown first, and its callback opens the gift.
// Nothing appears on a first launch or once isShownWelBack is set.
void HomeController::ShowWelcomDialog(bool) {
    if (Reg::isShownWelBack || UserStrategy::IsFirstLaunch()) return;
    auto loading = std::make_shared<LoadingDialogContext>();
    // Gives a wait of between 0 and 0.5 seconds, drawn anew for each loading dialog.
    loading->dismissTime = std::uniform_real_distribution<float>(0.0f, kWelcomeLoadingMaxSeconds)(LoadingRandom());
    // Captures nothing, so the gift can still open if this controller is gone by the time loading
    // ends.
    loading->callback = [] {
        auto gift = std::make_shared<WelBackDialogContext>();
        gift->rewwardCoin = WelcomeBackCoins;
        gift->rewardCoinMultiple = 1;
        DialogManager::Instance().ShowDialog(DialogType::WelcomeBackDialog, gift, DialogShowOption::STACK);
    };
    DialogManager::Instance().ShowDialog(DialogType::LoadingDialog, loading, DialogShowOption::STACK);
    // Set as soon as the loading dialog has been requested, not when the gift opens, so a second
    // request in between is turned away.
    Reg::isShownWelBack = true;
}

}  // namespace tamblin
