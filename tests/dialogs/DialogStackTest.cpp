/*
 * Checks how DialogManager stacks dialogs and shares the back key with the screen below. Showing a
 * dialog puts it on the stack and raises DialogOpened; the back key or Close takes it off, and
 * DialogCleared is raised when the last one starts to close. A press that no dialog takes goes to
 * the screen's GoBack. A dialog leaves the stack at once, but its object lives until the close
 * animation ends, so tests call Settle before they expect it to be gone.
 */
#include "dialogs/DialogFixture.h"

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "game/shell/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/PromptDialogContext.h"
#include "game/dialogs/UnlockTipDialog.h"

namespace tamblin {
namespace {

using DialogStackTest = DialogFixture;

// A dialog made in code that keeps the back key from closing it.
class StubbornDialog : public DialogBase<> {
public:
    // Borrows an existing type, by which the test below finds this dialog on the stack.
    DialogType GetDialogType() const override { return DialogType::RateDialog; }
    bool ShouldCloseOnEscape() override { return false; }
};

TEST_F(DialogStackTest, BackKeyClosesTheTopDialogFirstThenGoesToTheScreen) {
    ASSERT_NE(Show(DialogType::SettingDialog), nullptr);
    ASSERT_NE(Show(DialogType::UnlockTipDialog), nullptr);
    EXPECT_EQ(probe.opened, (std::vector{DialogType::SettingDialog, DialogType::UnlockTipDialog}));
    EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::SettingDialog));
    Settle();
    // Drops what opening the dialogs tracked, so the list compared below holds the back presses
    // alone.
    device->tracked.clear();

    Back();
    EXPECT_FALSE(Dialogs().IsDialogShowing(DialogType::UnlockTipDialog));
    EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::SettingDialog));
    // There is no Settle in between: this press comes while the upper dialog is still shrinking
    // away and must already reach the one below.
    Back();
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_EQ(screen->wentBack, 0);
    EXPECT_EQ(device->tracked, (std::vector<std::pair<std::string, std::string>>{
                                   {"UnlockTipDialog", "backkey"}, {"SettingDialog", "backkey"}}));

    Back();
    EXPECT_EQ(screen->wentBack, 1) << "a third press goes to the screen";
    EXPECT_EQ(probe.cleared, 1);
    Settle();
    EXPECT_EQ(world->Find("SettingDialog"), nullptr);
    EXPECT_EQ(world->Find("UnlockTipDialog"), nullptr);
}

TEST_F(DialogStackTest, ClearedOnceAtTheStartOfTheLastClose) {
    auto* below = Show(DialogType::UnlockTipDialog);
    auto* top = Show(DialogType::SettingDialog);
    ASSERT_TRUE(below && top);
    Settle();
    // A Ref turns false when the dialog is destroyed, which a raw pointer could not show.
    engine::Ref<DialogBase<>> last = below;
    bool lastStillOnScreen = false;
    // Runs inside the raise. An alpha of exactly 1 means the close animation has not yet changed
    // anything.
    probe.onCleared = [&] { lastStillOnScreen = last && last->gameObject().activeInHierarchy() && last->canvasGroup->alpha == 1.0f; };

    top->Close();
    EXPECT_EQ(probe.cleared, 0) << "one dialog is still open";
    below->Close();
    EXPECT_EQ(probe.cleared, 1);
    EXPECT_TRUE(lastStillOnScreen) << "raised as the close animation starts, not when the dialog goes";
    // Four frames fall well within the close animation, which takes 0.15 s or about 9 frames.
    Frames(4);
    EXPECT_TRUE(last) << "still fading out";
    Settle();
    EXPECT_FALSE(last);
    // The end of the animation must not raise the event a second time.
    EXPECT_EQ(probe.cleared, 1);
}

TEST_F(DialogStackTest, ADialogThatRefusesTheBackKeyLeavesItToTheScreen) {
    engine::GameObject* object = world->CreateGameObject("Stubborn");
    object->AddComponent<engine::Canvas>();
    auto* dialog = object->AddComponent<StubbornDialog>();
    // This dialog does not come from an asset, so the test initializes it itself before handing it
    // to the manager.
    dialog->Initialize(nullptr);
    Dialogs().ShowDialog(dialog, DialogShowOption::STACK);

    // False tells the caller that the key was not used, and the press then goes on to the screen.
    EXPECT_FALSE(Dialogs().TryToCloseDialog());
    Back();
    EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::RateDialog));
    EXPECT_EQ(screen->wentBack, 1);
    EXPECT_EQ(probe.cleared, 0);
    EXPECT_EQ(device->tracked, (std::vector<std::pair<std::string, std::string>>{{"", "backkey"}}))
        << "only the screen's own back-key report";

    // Refusing the back key does not stop a direct Close. It is also needed as cleanup: the
    // manager is shared between tests, and the fixture's SetUp asserts that no dialog is left on
    // the stack.
    dialog->Close();
    EXPECT_EQ(probe.cleared, 1);
}

TEST_F(DialogStackTest, ADialogCoversTheScreenAndTakesItsPresses) {
    ASSERT_TRUE(world->scenes().LoadScene("Home"));
    Frames(1);
    engine::Ref<engine::Button> settings = world->Find("SettingButton")->GetComponent<engine::Button>();
    ASSERT_NE(Show(DialogType::PromptDialog), nullptr);
    Settle();

    // A tap goes to a place on the screen, not to the button object, so whatever lies on top there
    // receives it.
    Tap(settings);
    EXPECT_FALSE(Dialogs().IsDialogShowing(DialogType::SettingDialog)) << "the dim background is above the screen's buttons";
    Dialogs().TryToCloseDialog();
    Settle();
    Tap(settings);
    EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::SettingDialog)) << "with the dialog gone the press reaches the screen";
}

TEST_F(DialogStackTest, BackOnAnEmptyStackRaisesNothing) {
    EXPECT_FALSE(Dialogs().TryToCloseDialog());
    EXPECT_EQ(probe.cleared, 0);
    EXPECT_TRUE(device->tracked.empty());
}

TEST_F(DialogStackTest, AnAssetThatCannotBeLoadedShowsNothingAndSaysSo) {
    // A failed load must leave no trace: false is returned, nothing is put on the stack and no
    // DialogOpened is raised. The last line shows that the next dialog still opens.
    EXPECT_FALSE(Dialogs().ShowDialog(DialogType::QuitDialog, nullptr, DialogShowOption::STACK));
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_TRUE(probe.opened.empty());
    EXPECT_TRUE(Dialogs().ShowDialog(DialogType::SettingDialog, nullptr, DialogShowOption::STACK));
}

TEST_F(DialogStackTest, AContextOfTheWrongClassIsDropped) {
    auto* tip = Show<UnlockTipDialog>(DialogType::UnlockTipDialog, std::make_shared<PromptDialogContext>("winpage"));
    ASSERT_NE(tip, nullptr);
    // The dialog opens all the same, with a null context in place of one it could not use.
    EXPECT_EQ(tip->dialogContext, nullptr);
}

}  // namespace
}  // namespace tamblin
