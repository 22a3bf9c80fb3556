/*
 * Lets the player confirm paying for a hint with a rewarded video. The context decides which
 * subtitle explains the video, and the watch button closes the dialog, then starts the video or
 * shows a toast. The check mark's own active state is the only record of the check box until the
 * watch button stores it.
 */
#include "game/economy/HintReminderDialog.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/VideoController.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void HintReminderDialog::OnOpen() {
    DialogBase::OnOpen();
    // Without a context the dialog gives too few coins as the reason.
    const bool byAd = dialogContext && dialogContext->isDirectByAd;
    if (subtitle) subtitle->text = byAd ? ByAdSubtitle : NoCoinsSubtitle;
    if (coinText) coinText->text = std::to_string(CurrencyManager::CoinCount());
    buttons_.Wire(closeBtn, [this] { OnCloseClicked(); });
    buttons_.Wire(submitBtn, [this] { OnWatchClicked(); });
    buttons_.Wire(checkBox, [this] { OnCheckClicked(); });
}

void HintReminderDialog::OnCheckClicked() {
    SoundHelper::Button();
    if (reminderCheckImage) reminderCheckImage->SetActive(!reminderCheckImage->activeSelf());
}

void HintReminderDialog::OnWatchClicked() {
    // Read before Close, while the check mark is still sure to be there.
    const bool noReminder = reminderCheckImage && reminderCheckImage->activeSelf();
    Close();
    if (AppHintRewardAd::Hint().IsLoadedWhenShow()) {
        VideoController::Instance().TryLookVideo(VideoController::hintReward);
    } else if (Reg::PlatformAPI) {
        Reg::PlatformAPI->ShowToastAndroid("Ads Not Ready!");
    }
    analytics::Report("hint_no_coin_ad", "watch");
    // Stored even when no ad was ready; leaving by the close button or the back key stores
    // nothing.
    CPlayerPrefs::SetBool(PrefKeys::IS_NO_REMINDER_HINT, noReminder);
}

void HintReminderDialog::OnCloseClicked() {
    SoundHelper::Close();
    Close();
    analytics::Report("hint_no_coin_ad", "close");
}

void HintReminderDialog::OnEscapeClose() {
    analytics::Report("hint_no_coin_ad", "backkey");
    DialogBase::OnEscapeClose();
}

void HintReminderDialog::OnBackClicked() {
    SoundHelper::Button();
    SceneNavigator::GoBack(TransitionType::Flash);
}

}  // namespace tamblin
