/*
 * Lets the player confirm paying for a hint with coins. OK stores the check box as a preference,
 * takes the coins, asks the platform for the solution sheet and starts a short timer that closes
 * the dialog. The flag paid_ makes a second press do nothing while that timer runs.
 */
#include "game/economy/HintByCoinDialog.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/Analytics.h"
#include "game/economy/CurrencyManager.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void HintByCoinDialog::OnOpen() {
    DialogBase::OnOpen();
    if (coinText) coinText->text = std::to_string(CurrencyManager::CoinCount());
    buttons_.Wire(closeBtn, [this] { OnCloseClicked(); });
    buttons_.Wire(submitBtn, [this] { OnWatchClicked(); });
    buttons_.Wire(checkBox, [this] { OnCheckClicked(); });
}

void HintByCoinDialog::OnCheckClicked() {
    if (reminderCheckImage) reminderCheckImage->SetActive(!reminderCheckImage->activeSelf());
}

void HintByCoinDialog::OnWatchClicked() {
    // One payment per dialog, however often OK is pressed before it has gone.
    if (paid_) return;
    paid_ = true;
    CPlayerPrefs::SetBool(PrefKeys::IS_NO_REMINDER_HINT_COIN, reminderCheckImage && reminderCheckImage->activeSelf());
    CurrencyManager::SubCoin(HintCoins);
    // Kept as a member so that WillClose can kill it; otherwise the callback could run on a dialog
    // already closed by other means.
    closeLater_ = engine::MakeSequence(gameObject().world());
    closeLater_.AppendInterval(CloseDelay).AppendCallback([this] { Close(); }).SetUpdate(true);
    if (Reg::PlatformAPI && dialogContext) Reg::PlatformAPI->ShowGameCenter(false, dialogContext->level, false, "", "", "0");
    analytics::Report("hint_by_coin", "ok");
    // The amount is written out here and does not follow HintCoins, so the two have to be changed
    // together.
    analytics::Report("coin", "game_hint_dialog", "-200");
}

void HintByCoinDialog::OnCloseClicked() {
    SoundHelper::Close();
    Close();
    analytics::Report("hint_by_coin", "close");
}

void HintByCoinDialog::OnEscapeClose() {
    analytics::Report("hint_by_coin", "backkey");
    DialogBase::OnEscapeClose();
}

void HintByCoinDialog::WillClose() {
    closeLater_.Kill();
    buttons_.UnwireAll();
}

}  // namespace tamblin
