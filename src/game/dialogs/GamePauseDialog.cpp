/*
 * Wires the pause menu's four buttons on opening. Each handler plays its sound, starts closing the
 * menu, goes where the button leads and reports the click last. Closing comes before the scene
 * change or the shop, so the menu is already on its way out when the next thing arrives.
 */
#include "game/dialogs/GamePauseDialog.h"

#include <memory>

#include "game/dialogs/Analytics.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/ShopDialogContext.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void GamePauseDialog::OnOpen() {
    DialogBase::OnOpen();
    buttons_.Wire(closeButton, [this] {
        SoundHelper::Close();
        Close();
        analytics::Report("pause_dialog", "clk_close");
    });
    buttons_.Wire(levelsButton, [this] {
        SoundHelper::SceneTransition();
        Close();
        SceneNavigator::GoBack(TransitionType::Flash);
        analytics::Report("pause_dialog", "clk_levels");
    });
    buttons_.Wire(homeButton, [this] {
        SoundHelper::SceneTransition();
        Close();
        SceneNavigator::GoHome(TransitionType::Flash);
        analytics::Report("pause_dialog", "clk_home");
    });
    buttons_.Wire(shopButton, [this] {
        SoundHelper::Button();
        Close();
        auto shop = std::make_shared<ShopDialogContext>();
        // The tab goes into the context before the show, because ShowDialog initialises the new
        // dialog with that context.
        shop->Tab = ShopTab;
        DialogManager::Instance().ShowDialog(DialogType::ShopDialog, shop, DialogShowOption::REPLACE_CURRENT);
        analytics::Report("pause_dialog", "clk_shop");
    });
    analytics::Track("pause", "");
}

}  // namespace tamblin
