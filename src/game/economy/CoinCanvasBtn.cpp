/*
 * Opens the shop in place of the current dialog when either coin button is clicked, and records
 * the click.
 */
#include "game/economy/CoinCanvasBtn.h"

#include <memory>

#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/ShopDialogContext.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void CoinCanvasBtn::Start() {
    buttons_.Wire(CoinBtn, [this] { OnBtnClicked(); });
    buttons_.Wire(CoinTextBtn, [this] { OnBtnClicked(); });
}

void CoinCanvasBtn::OnBtnClicked() {
    SoundHelper::Button();
    auto context = std::make_shared<ShopDialogContext>("Top");
    // The dialog gets the context when it is shown, so the tab is chosen beforehand.
    context->Tab = CoinsTab;
    DialogManager::Instance().ShowDialog(DialogType::ShopDialog, context, DialogShowOption::REPLACE_CURRENT);
    analytics::Track("coinbtn", "click");
}

}  // namespace tamblin
