/*
 * Opens dialogs through preview scenes, then loads another scene over them and checks what is left
 * on the dialog stack. Dialogs that belong to the old scene leave the stack with it, and onCleared
 * runs when that leaves the stack empty, not once for each dialog removed.
 */
#include "dialogs/DialogFixture.h"

#include "engine/scene/SceneLoader.h"

namespace tamblin {
namespace {

using SceneUnloadTest = DialogFixture;

// What a level screen does: time stands still while any dialog is open.
TEST_F(SceneUnloadTest, ADialogLeftOpenByItsSceneIsForgottenAndTimeRunsAgain) {
    probe.onCleared = [&] { world->clock().SetTimeScale(1.0); };
    ASSERT_TRUE(world->scenes().LoadScene("PreviewSettingDialog"));
    Frames(1);
    ASSERT_TRUE(Dialogs().IsDialogShowing(DialogType::SettingDialog)) << "the scene opens it";
    // Time is stopped by hand here, so the scale of 1.0 read after the load can come from nothing
    // in this test but the onCleared hook.
    world->clock().SetTimeScale(0.0);

    ASSERT_TRUE(world->scenes().LoadScene("Gallery"));
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_EQ(Dialogs().topIndex(), 0);
    EXPECT_EQ(probe.cleared, 1) << "the stack emptied with the scene";
    EXPECT_EQ(world->clock().timeScale(), 1.0);

    // Later dialogs still empty the stack when they close.
    auto* pause = Show(DialogType::GamePauseDialog);
    ASSERT_NE(pause, nullptr);
    world->clock().SetTimeScale(0.0);
    pause->Close();
    EXPECT_EQ(probe.cleared, 2);
    EXPECT_EQ(world->clock().timeScale(), 1.0);
}

TEST_F(SceneUnloadTest, OnlyTheDialogsOfTheSceneGoAndTheStackKeepsTheRest) {
    ASSERT_TRUE(world->scenes().LoadScene("PreviewGamePauseDialog"));
    Frames(1);
    auto* persistent = Show(DialogType::UnlockTipDialog);
    ASSERT_NE(persistent, nullptr);
    // Marking the object persistent lets it outlive the load, so the stack does not become empty
    // until TryToCloseDialog() below.
    persistent->gameObject().SetPersistent(true);

    ASSERT_TRUE(world->scenes().LoadScene("Gallery"));
    EXPECT_EQ(Dialogs().Dialogs(), (std::vector<DialogBase<>*>{persistent}));
    EXPECT_EQ(probe.cleared, 0) << "one dialog is still open";
    Dialogs().TryToCloseDialog();
    EXPECT_EQ(probe.cleared, 1);
}

}  // namespace
}  // namespace tamblin
