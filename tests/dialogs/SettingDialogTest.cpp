/*
 * Drives the settings dialog through real taps and compares three things after each: the widgets,
 * the stored options and what the recording device saw. Sound needs care throughout, because a
 * click left over from an earlier tap would look like the result of the next one.
 */
#include "dialogs/DialogFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/SettingDialog.h"
#include "game/dialogs/Switch.h"

namespace tamblin {
namespace {

using SettingDialogTest = DialogFixture;

TEST_F(SettingDialogTest, TheSoundSwitchIsHeardOnlyWhenItTurnsSoundOn) {
    // Starting from off fixes the direction of both taps: the first turns sound on, the second
    // turns it off.
    GameOptions::Instance().SetIsSoundOn(false);
    auto* dialog = Show<SettingDialog>(DialogType::SettingDialog);
    ASSERT_NE(dialog, nullptr);
    Settle();
    Switch& sound = *dialog->soundSwitch;
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(sound.onHandleImage->gameObject().activeSelf());
    EXPECT_TRUE(sound.offHandleImage->gameObject().activeSelf());
    EXPECT_EQ(sound.bgImage->sprite, sound.offBgSprite);

    Tap(sound.button());
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(GameOptions::Instance().IsSoundOn());
    EXPECT_EQ(sound.bgImage->sprite, sound.onBgSprite);
    EXPECT_EQ(Sounding(), "Sound/Button");

    // Without this, the click of the first tap could still be what Sounding() returns below.
    Silence();
    Tap(sound.button());
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(GameOptions::Instance().IsSoundOn());
    EXPECT_EQ(Sounding(), "") << "switching sound off plays nothing";
}

TEST_F(SettingDialogTest, ButtonsReachThePhoneAndReport) {
    struct Row {
        const char* button;
        engine::Ref<engine::Button> SettingDialog::*field;
        const char* call;  // "" when none
        const char* action;
    };
    // The rows share one dialog and run in order, so the close button has to stay last.
    const Row rows[] = {
        {"feedback", &SettingDialog::feedbackButton, "ContactUs", "clk_feedback"},
        {"rate", &SettingDialog::rateButton, "RateUs", "clk_rate"},
        {"share", &SettingDialog::shareButton, "ShareApp", "clk_share"},
        {"close", &SettingDialog::closeButton, "", "clk_close"},
    };
    auto* dialog = Show<SettingDialog>(DialogType::SettingDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->versionText->text, "v 2.4.1 Tamblin");
    Settle();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        device->calls.clear();
        device->events.clear();
        Silence();
        Tap(dialog->*row.field);
        // *row.call is the first character of the text, so "" counts as false and expects no call
        // at all, while "RateUs" expects a list with that one entry.
        EXPECT_EQ(device->calls, *row.call ? std::vector<std::string>{row.call} : std::vector<std::string>{});
        EXPECT_TRUE(device->HasEvent("setting_dialog", row.action, ""));
        // The size check catches a tap that reports twice or reports something besides its own
        // action.
        EXPECT_EQ(device->events.size(), 1u);
        EXPECT_EQ(Sounding(), *row.call ? "Sound/Button" : "") << "close buttons are silent";
    }
    EXPECT_FALSE(Dialogs().IsDialogShowing());
}

}  // namespace
}  // namespace tamblin
