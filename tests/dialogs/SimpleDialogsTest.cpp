/*
 * Covers the loading, unlock tip and pause dialogs, each opened with its context and then closed
 * by time, by the back key or by a button. Besides the dialog stack, the tests check the order of
 * callbacks, the reported events, the sounds and the scene loads that follow a close. Most use
 * tables whose rows share one fixture, so each row has to leave the stack empty for the next.
 */
#include "dialogs/DialogFixture.h"

#include <optional>

#include "engine/ui/Text.h"
#include "game/dialogs/GamePauseDialog.h"
#include "game/dialogs/LoadingDialogContext.h"
#include "game/dialogs/UnlockTipDialog.h"

namespace tamblin {
namespace {

using SimpleDialogsTest = DialogFixture;

TEST_F(SimpleDialogsTest, TheLoadingDialogClosesAfterItsDismissTimeThenCallsBack) {
    struct Row {
        float dismissTime;
        int framesOpen;  // frames after the show during which it is still open
    };
    // At 60 frames a second 0.25 s is 15 frames, so the dialog is still open after 14 and gone
    // after two more, with one frame of slack for rounding. A time of zero still leaves it open
    // until the next frame.
    for (const Row& row : {Row{0.0f, 0}, Row{0.25f, 14}}) {
        SCOPED_TRACE(row.dismissTime);
        std::vector<std::string> order;
        // Both hooks write to one list, which records their order as well as the fact that they
        // ran.
        probe.onCleared = [&] { order.push_back("cleared"); };
        auto context = std::make_shared<LoadingDialogContext>();
        context->dismissTime = row.dismissTime;
        context->callback = [&] { order.push_back("callback"); };
        ASSERT_NE(Show(DialogType::LoadingDialog, context), nullptr);
        Frames(row.framesOpen);
        EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::LoadingDialog));
        EXPECT_TRUE(order.empty());
        Frames(row.dismissTime > 0.0f ? 2 : 1);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
        EXPECT_EQ(order, (std::vector<std::string>{"cleared", "callback"}));
        Settle();
        EXPECT_EQ(world->Find("LoadingDialog"), nullptr);
    }
}

TEST_F(SimpleDialogsTest, TheBackKeyCancelsTheLoadingPauseAndWhatFollows) {
    int callbacks = 0;
    auto context = std::make_shared<LoadingDialogContext>();
    context->dismissTime = 0.1f;
    context->callback = [&] { ++callbacks; };
    ASSERT_NE(Show(DialogType::LoadingDialog, context), nullptr);
    // Two frames are well short of the 0.1 s pause, which lasts about six, so the back key arrives
    // while the dialog is still waiting.
    Frames(2);
    Back();
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    // Lets a timer that survived the close fire, which would show up as a callback or a second
    // clearing.
    Settle();
    EXPECT_EQ(probe.cleared, 1) << "closed once";
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SimpleDialogsTest, TheUnlockTipSaysWhatTheStarsUnlock) {
    struct Row {
        int stars;
        std::optional<int> chapter;
        const char* message;
    };
    // The last row has chapter 0, which still counts as a chapter: the message depends on whether
    // a value is present, not on the number.
    const Row rows[] = {
        {12, std::nullopt, "to unlock this chapter"},
        {30, 102, "to unlock next level"},
        {5, 0, "to unlock next level"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stars);
        // This tests the optional for a value, so chapter 0 also gives "winpage".
        auto context = std::make_shared<UnlockTipDialogContext>(row.chapter ? "winpage" : "chapter");
        context->RequiredStars = row.stars;
        context->Chapter = row.chapter;
        auto* tip = Show<UnlockTipDialog>(DialogType::UnlockTipDialog, context);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->requiredStarsText->text, std::to_string(row.stars));
        EXPECT_EQ(tip->messageText->text, row.message);
        Settle();
        Tap(tip->closeButton);
        EXPECT_FALSE(Dialogs().IsDialogShowing());
    }
    EXPECT_TRUE(device->HasEvent("unlock_chapter", "tip_show", ""));
    // The device is not cleared between rows, so the front entry belongs to the first row, the one
    // opened from "chapter".
    EXPECT_EQ(device->tracked.front(), (std::pair<std::string, std::string>{"unlock_chapter", "tip"}));
}

TEST_F(SimpleDialogsTest, PauseButtonsCloseTheMenuAndGoWhereTheySay) {
    struct Row {
        const char* action;
        engine::Ref<engine::Button> GamePauseDialog::*field;
        const char* sound;  // "" for none
        const char* loads;  // the scene a load starts for, "" for none
    };
    const Row rows[] = {
        {"clk_close", &GamePauseDialog::closeButton, "", ""},
        {"clk_shop", &GamePauseDialog::shopButton, "Sound/Button", ""},
        {"clk_levels", &GamePauseDialog::levelsButton, "Sound/SceneTransition", "LevelList"},
        {"clk_home", &GamePauseDialog::homeButton, "Sound/SceneTransition", "Home"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // Clearing here lets the tracked list be compared whole: opening the menu must add one
        // entry and nothing else.
        device->events.clear();
        device->tracked.clear();
        auto* pause = Show<GamePauseDialog>(DialogType::GamePauseDialog);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(device->tracked, (std::vector<std::pair<std::string, std::string>>{{"pause", ""}}));
        Settle();
        Silence();
        Tap(pause->*row.field);
        EXPECT_FALSE(Dialogs().IsDialogShowing(DialogType::GamePauseDialog));
        // Comparing member pointers picks out the shop row without another column in the table.
        const bool shop = row.field == &GamePauseDialog::shopButton;
        EXPECT_EQ(Dialogs().IsDialogShowing(DialogType::ShopDialog), shop) << "the shop takes the menu's place";
        // The shop is still open at this point and would otherwise stay on the stack under the
        // next row's menu.
        if (shop) Dialogs().Dialogs().back()->CloseImmediate();
        EXPECT_TRUE(device->HasEvent("pause_dialog", row.action, ""));
        EXPECT_EQ(Sounding(), row.sound);
        EXPECT_EQ(sceneManager->currentSceneName.value_or(""), row.loads);
        // A load must finish before the next row opens its menu. The limit of 120 frames turns a
        // load that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 120 && sceneManager->IsSceneLoading(); ++frame) Frames(1);
        EXPECT_FALSE(sceneManager->IsSceneLoading());
    }
}

}  // namespace
}  // namespace tamblin
