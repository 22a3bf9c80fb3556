/*
 * Follows a hint from the press to its result: a free sheet, a payment in coins, a video, a dialog
 * or a toast. The usual press is dispatched as an event, and device records the sheets, videos and
 * toasts that follow. The later tests cover when the game itself draws attention to hints, by the
 * guide or by the nudge.
 */
#include "levelplay/LevelPlayFixture.h"

#include <string>
#include <vector>

#include "game/economy/AdViewIDConstants.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/HintByCoinDialogContext.h"
#include "game/economy/HintReminderDialogContext.h"

namespace tamblin {
namespace {

using HintTest = LevelPlayFixture;

constexpr int kLevel = 2;

// The argument is what the HUD reports along with a press: true means the press answers the guide,
// which makes the hint free.
void PressHint(bool guideShowing) { Reg::EventDispatcher.DispatchEventWith(AppEventType::UsingHint, guideShowing); }

// A hint costs 200 coins: 250 become 50 when no question is asked. Each way falls back on the
// other: 150 coins lead to the video, and a missing video leads to coins, 300 becoming 100. With
// no video and only 100 coins a toast is all that happens. A dialog by itself charges nothing, so
// the balance stays as it was.
TEST_F(HintTest, AHintIsPaidTheWayTheConfigurationAndTheStoredChoicesSay) {
    struct Case {
        const char* name;
        bool guideShowing;
        int hintType;  // 1: by video, otherwise by coins
        int balance;
        bool noVideoReminder, noCoinReminder, videoReady;
        // PromptDialog serves as the mark for "no dialog expected" and is turned into an empty
        // list before comparing.
        DialogType dialog;  // PromptDialog for none
        int sheets, shows, balanceAfter;
        const char* toast;
    };
    const Case cases[] = {
        {"free while the guide shows", true, 2, 300, false, false, false, DialogType::PromptDialog, 1, 0, 300, ""},
        {"coins, asking first", false, 2, 250, false, false, false, DialogType::HintByCoinDialog, 0, 0, 250, ""},
        {"coins, not asking", false, 2, 250, false, true, false, DialogType::PromptDialog, 1, 0, 50, ""},
        {"too few coins: the video, asking", false, 2, 150, false, true, true, DialogType::HintReminderDialog, 0, 0, 150, ""},
        {"video, not asking", false, 1, 300, true, false, true, DialogType::PromptDialog, 0, 1, 300, ""},
        {"no video: coins instead", false, 1, 300, true, true, false, DialogType::PromptDialog, 1, 0, 100, ""},
        {"no video, too few coins", false, 1, 100, true, true, false, DialogType::PromptDialog, 0, 0, 100, "Ads Not Ready!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device->configText = R"({"hint": {"type": )" + std::to_string(c.hintType) + R"(, "delay": 5}})";
        SetBalance(c.balance);
        CPlayerPrefs::SetBool(PrefKeys::IS_NO_REMINDER_HINT, c.noVideoReminder);
        CPlayerPrefs::SetBool(PrefKeys::IS_NO_REMINDER_HINT_COIN, c.noCoinReminder);
        device->readyVideos.clear();
        if (c.videoReady) device->readyVideos.insert(AdViewIDConstants::Hint);
        device->sheets.clear();
        device->shows.clear();
        device->toasts.clear();
        // The configuration, balance, reminders and ready videos are all set before the level
        // starts, and the recordings are cleared, so each case sees only its own effects.
        Play(kLevel);

        PressHint(c.guideShowing);
        const std::vector<DialogType> expected =
            c.dialog == DialogType::PromptDialog ? std::vector<DialogType>{} : std::vector{c.dialog};
        EXPECT_EQ(OpenDialogs(), expected);
        EXPECT_EQ(device->sheets.size(), static_cast<size_t>(c.sheets));
        for (const auto& sheet : device->sheets) {
            EXPECT_FALSE(sheet.localVideo);
            EXPECT_EQ(sheet.level, kLevel);
            EXPECT_EQ(sheet.ink, "0");
        }
        // Expects as many entries as the case has shows, each for the hint video; zero shows give
        // an empty list.
        EXPECT_EQ(device->shows, std::vector<int>(c.shows, AdViewIDConstants::Hint));
        EXPECT_EQ(CurrencyManager::CoinCount(), c.balanceAfter);
        EXPECT_EQ(device->toasts, std::string(c.toast).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        if (c.dialog == DialogType::HintByCoinDialog) {
            auto context = PageContext<HintByCoinDialogContext>(c.dialog);
            ASSERT_NE(context, nullptr);
            EXPECT_EQ(context->level, kLevel);
        }
        if (c.dialog == DialogType::HintReminderDialog) {
            auto context = PageContext<HintReminderDialogContext>(c.dialog);
            ASSERT_NE(context, nullptr);
            EXPECT_FALSE(context->isDirectByAd) << "the video stands in for missing coins";
        }
        // Closes a dialog the case may have opened, so the next one starts with none.
        DialogManager::Instance().TryToCloseDialog();
        Frames(2);
    }
}

// Closing the video alone opens nothing. The reward has to arrive first, and then the close gives
// exactly one sheet.
TEST_F(HintTest, TheHintVideoOpensTheSheetOnlyWhenItsRewardCame) {
    Play(kLevel);
    Reg::EventDispatcher.DispatchEvent(AppEventType::HintVideoClosed);
    EXPECT_TRUE(device->sheets.empty());
    Reg::EventDispatcher.DispatchEvent(AppEventType::HintVideoRewarded);
    Reg::EventDispatcher.DispatchEvent(AppEventType::HintVideoClosed);
    EXPECT_EQ(device->sheets.size(), 1u);
}

// The loss in the first attempt brings the guide and the nudge at the next start. The third start
// follows no further loss and shows that the guide does not come back.
TEST_F(HintTest, TheFirstLevelEverFailedShowsTheHintGuideNextTime) {
    Play(kLevel);
    EXPECT_FALSE(controller->levelUI->IsHintGuideShowing());
    Finish(false);
    Play(kLevel);
    EXPECT_TRUE(controller->levelUI->IsHintGuideShowing());
    EXPECT_TRUE(controller->isHintAnim);
    Play(kLevel);
    EXPECT_FALSE(controller->levelUI->IsHintGuideShowing()) << "the guide is shown once";
}

// The nudge comes about five seconds into the level: still absent at 2.0 + 2.9 = 4.9 s, present at
// 5.1 s. It needs at least one earlier hint click.
TEST_F(HintTest, APlayerWhoUsedHintsBeforeIsNudgedAfterTheDelayUntilTheFirstLine) {
    struct Case {
        const char* name;
        int hintClicks;
        bool drawsFirst;
        bool nudged;
    };
    for (Case c : {Case{"never used a hint", 0, false, false}, Case{"used hints before", 1, false, true},
                   Case{"started a line first", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        UserStrategy::SetHintClicks(c.hintClicks);
        Play(kLevel);
        Seconds(2.0f);
        // Stands for the start of a line. Coming at 2 s, within the wait, it must cancel the nudge
        // altogether.
        if (c.drawsFirst) Reg::EventDispatcher.DispatchEvent(AppEventType::StartRecord);
        Seconds(2.9f);
        EXPECT_FALSE(controller->isHintAnim);
        Seconds(0.2f);
        EXPECT_EQ(controller->isHintAnim, c.nudged);
        EXPECT_EQ(controller->levelUI->videoBtnAnim.IsActive(), c.nudged);
    }
}

}  // namespace
}  // namespace tamblin
