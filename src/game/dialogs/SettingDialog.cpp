/*
 * Connects the settings widgets to the game options and the platform. OnOpen wires the buttons,
 * then loads the stored options into the switches; later presses flip a switch and write its new
 * state back.
 */
#include "game/dialogs/SettingDialog.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/GameOptions.h"
#include "game/dialogs/Analytics.h"
#include "game/dialogs/Switch.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void SettingDialog::OnOpen() {
    DialogBase::OnOpen();
    buttons_.Wire(closeButton, [this] {
        SoundHelper::Close();
        Close();
        analytics::Report("setting_dialog", "clk_close");
    });
    // Feedback, rate and share leave the dialog open. The click is reported even when there is no
    // platform API to act on it.
    buttons_.Wire(feedbackButton, [] {
        SoundHelper::Button();
        if (Reg::PlatformAPI) Reg::PlatformAPI->ContactUs();
        analytics::Report("setting_dialog", "clk_feedback");
    });
    buttons_.Wire(rateButton, [] {
        SoundHelper::Button();
        if (Reg::PlatformAPI) Reg::PlatformAPI->RateUs();
        analytics::Report("setting_dialog", "clk_rate");
    });
    buttons_.Wire(shareButton, [] {
        SoundHelper::Button();
        if (Reg::PlatformAPI) Reg::PlatformAPI->ShareApp();
        analytics::Report("setting_dialog", "clk_share");
    });
    if (soundSwitch) buttons_.Wire(soundSwitch->button(), [this] { OnSoundSwitched(); });
    if (notificationSwitch) buttons_.Wire(notificationSwitch->button(), [this] { OnNotificationSwitched(); });

    GameOptions& options = GameOptions::Instance();
    // Reset sets the widget directly and does not go through the press handlers, so showing the
    // stored state writes nothing back and plays no cue.
    if (soundSwitch) soundSwitch->Reset(options.IsSoundOn());
    if (notificationSwitch) notificationSwitch->Reset(options.IsNotificationOn());
    if (versionText && Reg::PlatformAPI) {
        // Version name 1.2 and app name Demo give "v 1.2 Demo".
        versionText->text = fmt::format("v {0} {1}", Reg::PlatformAPI->GetVersionName(), Reg::PlatformAPI->GetAppName());
    }
}

// The button cue comes after the change, so it is heard only when sound is now on.
void SettingDialog::OnSoundSwitched() {
    // Wired only when soundSwitch is set, hence no null check. The widget flips first because the
    // option is read from it: on becomes off, then false is stored.
    soundSwitch->Toggle();
    GameOptions::Instance().SetIsSoundOn(soundSwitch->IsOn());
    SoundHelper::Button();
}

void SettingDialog::OnNotificationSwitched() {
    notificationSwitch->Toggle();
    GameOptions::Instance().SetIsNotificationOn(notificationSwitch->IsOn());
    SoundHelper::Button();
}

}  // namespace tamblin
