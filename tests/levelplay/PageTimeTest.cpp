/*
 * Presses the buttons of the shipped result and hint pages one at a time and checks that no dialog
 * stays open and the clock runs at normal speed. A case opens a level, brings up a page by ending
 * the level or asking for a hint, and hands one button to PressAndLeave, which presses it, backs
 * out and checks the clock. Each case calls Play again, because the button before may have led to
 * another level or scene.
 */
#include "levelplay/LevelPlayFixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/economy/HintByCoinDialog.h"
#include "game/economy/HintReminderDialog.h"
#include "game/economy/LevelResultDialog.h"
#include "support/GameRun.h"

namespace tamblin {
namespace {

constexpr int kLevel = 2;

// The level's own pages, not stand-ins: every button they have, pressed once each, must leave the
// game running again once the pages are gone, whichever way the player left them.
class PageTimeTest : public LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        // Runs after the base SetUp, which has put probe pages under these names;
        // overwrite_existing is needed because copy_file fails on a file that exists. The
        // more-solutions page stays a probe.
        for (DialogType page : {DialogType::LevelResultDialog, DialogType::HintReminderDialog, DialogType::HintByCoinDialog}) {
            const std::string name = std::string(DialogTypeName(page)) + ".json";
            std::filesystem::copy_file(testing::SourcePath("assets/Dialogs/" + name), assets / "Dialogs" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // Gives the last dialog in the manager's list, or null when none is open or it is of another
    // class, so callers can also use it to ask which page came up.
    template <class T>
    static T* Top() {
        auto dialogs = DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr : dynamic_cast<T*>(dialogs.back());
    }
    // Presses, lets the page answer, backs out of whatever is still open and expects the game to run.
    void PressAndLeave(const engine::Ref<engine::Button>& button) {
        // A failed ASSERT leaves only this helper, so the caller's loop goes on with its next
        // case.
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        Frames(90);
        // A press may open a further page, so Back is repeated, with a second for each page to
        // close. Four tries bound the loop; a dialog still open after that fails the check below.
        for (int i = 0; i < 4 && DialogManager::Instance().IsDialogShowing(); ++i) {
            Back();
            Frames(60);
        }
        Frames(60);
        EXPECT_FALSE(DialogManager::Instance().IsDialogShowing());
        EXPECT_EQ(world->clock().timeScale(), 1.0);
    }
    // Waits 180 frames, three seconds, which covers the delay after a win as well as the shorter
    // one after a failure. Level 2 lies below the orders that get the more-solutions page, so a
    // two-star win ends on the result page.
    LevelResultDialog* ResultPage(bool win) {
        Play(kLevel);
        Draw(LengthForStars(2));
        Finish(win);
        Frames(180);
        return Top<LevelResultDialog>();
    }
};

TEST_F(PageTimeTest, EveryResultPageButtonLeavesTheGameRunning) {
    using Pick = std::function<engine::Ref<engine::Button>(LevelResultDialog&)>;
    // Buttons are picked by function because each case opens a new page, and its button fields can
    // be read only once that page exists.
    const std::vector<std::pair<const char*, Pick>> win = {
        {"next", [](LevelResultDialog& p) { return p.nextLevelBtn; }},
        {"replay", [](LevelResultDialog& p) { return p.successReplayBtn; }},
        {"levels", [](LevelResultDialog& p) { return p.successGoLevelsBtn; }},
        {"back", [](LevelResultDialog& p) { return p.backButton; }},
        {"video", [](LevelResultDialog& p) { return p.watchVideoBtn; }},
        {"hint", [](LevelResultDialog& p) { return p.hintButton; }},
        {"solutions", [](LevelResultDialog& p) { return p.gameCenterButton; }},
        {"challenge", [](LevelResultDialog& p) { return p.challengeButton; }},
        {"remove ads", [](LevelResultDialog& p) { return p.removeAdButton; }},
    };
    const std::vector<std::pair<const char*, Pick>> failure = {
        {"retry", [](LevelResultDialog& p) { return p.failReplayBtn; }},
        {"levels", [](LevelResultDialog& p) { return p.failGoLevelsBtn; }},
        {"video", [](LevelResultDialog& p) { return p.failWatchVideoBtn; }},
    };
    for (bool isWin : {true, false}) {
        for (const auto& [name, pick] : isWin ? win : failure) {
            SCOPED_TRACE(std::string(isWin ? "win: " : "failure: ") + name);
            LevelResultDialog* page = ResultPage(isWin);
            ASSERT_NE(page, nullptr);
            PressAndLeave(pick(*page));
        }
    }
}

TEST_F(PageTimeTest, EveryHintDialogButtonLeavesTheGameRunning) {
    struct Case {
        const char* name;
        int balance;  // 200 or more opens the coin dialog, less the video one
        bool ok;      // the dialog's main button, else its close button
    };
    const Case cases[] = {
        {"coins: OK", 300, true}, {"coins: close", 300, false}, {"video: watch", 100, true}, {"video: close", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance has to be set before the hint is asked for, as it decides the dialog: 300
        // brings the coin one, 100 the video one.
        SetBalance(c.balance);
        Play(kLevel);
        Reg::EventDispatcher.DispatchEventWith(AppEventType::UsingHint, false);
        Frames(60);
        // The open dialog must have stopped the clock; otherwise finding it at 1.0 afterwards
        // would prove nothing.
        ASSERT_EQ(world->clock().timeScale(), 0.0);
        if (auto* coins = Top<HintByCoinDialog>()) {
            PressAndLeave(c.ok ? coins->submitBtn : coins->closeBtn);
        } else {
            auto* video = Top<HintReminderDialog>();
            ASSERT_NE(video, nullptr);
            PressAndLeave(c.ok ? video->submitBtn : video->closeBtn);
        }
    }
}

}  // namespace
}  // namespace tamblin
