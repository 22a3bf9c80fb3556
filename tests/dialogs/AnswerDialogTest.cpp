/*
 * Covers the two dialogs that ask for a yes or no and pass the answer to a callback in their
 * context. The parameterized test opens a dialog, leaves it in one way and compares the answer and
 * the recorded actions with its table row. The other test checks what opening alone shows, reports
 * and stores. Both read what the fixture's device recorded, which the first clears after opening
 * so that only the effects of leaving remain.
 */
#include "dialogs/DialogFixture.h"

#include <optional>

#include "engine/ui/Text.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/DiffcultGuideDialog.h"
#include "game/dialogs/PromptDialog.h"

namespace tamblin {
namespace {

using AnswerDialogTest = DialogFixture;

// No belongs to the guide alone. For a prompt, the button lookup in the test returns the confirm
// button for any field but "close", so no row pairs a prompt with No.
enum class Way { BackKey, Close, No, Confirm };

struct Case {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    DialogType type;
    Way way;
    std::optional<bool> answer;  // nothing: the callback does not run
    std::vector<std::string> actions;  // every report and track after opening, in order
};

// WithParamInterface adds the parameter to a fixture that derives from the plain Test class.
class AnswerCases : public AnswerDialogTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AnswerCases, TheCallbackHearsTheButtonNeverTheBackKey) {
    const Case& c = GetParam();
    // A list rather than a single value, so that a callback running twice would show.
    std::vector<std::optional<bool>> answers;
    std::vector<bool> stackEmptyAtAnswer;
    auto callback = [&](bool yes) {
        answers.emplace_back(yes);
        // The stack has to be looked at inside the callback; after the tap it is empty whatever
        // the order was.
        stackEmptyAtAnswer.push_back(!Dialogs().IsDialogShowing());
    };
    std::shared_ptr<DialogContext> context;
    // The context class has to match the dialog type, because a context of the wrong class is
    // dropped and the callback would go with it.
    if (c.type == DialogType::PromptDialog) {
        auto prompt = std::make_shared<PromptDialogContext>("level_success");
        prompt->Title = "CHALLENGE";
        prompt->Message = "Challenge mode unlocked!\nGive it a try!";
        prompt->Callback = callback;
        context = prompt;
    } else {
        auto guide = std::make_shared<DiffcultGuideDialogContext>();
        guide->Callback = callback;
        context = guide;
    }
    auto* dialog = Show(c.type, context);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    // Opening sends a report and a track of its own; they are cleared so that the row lists only
    // what leaving the dialog sends.
    device->events.clear();
    device->tracked.clear();

    auto button = [&](const char* field) -> engine::Ref<engine::Button> {
        if (auto* p = dynamic_cast<PromptDialog*>(dialog)) return std::string(field) == "close" ? p->closeButton : p->confirmButton;
        auto* g = dynamic_cast<DiffcultGuideDialog*>(dialog);
        if (std::string(field) == "close") return g->closeButton;
        return std::string(field) == "no" ? g->noButton : g->confirmButton;
    };
    switch (c.way) {
        case Way::BackKey: Back(); break;
        case Way::Close: Tap(button("close")); break;
        case Way::No: Tap(button("no")); break;
        case Way::Confirm: Tap(button("confirm")); break;
    }

    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_EQ(world->Find(std::string(DialogTypeName(c.type))), nullptr) << "gone at once, without animation";
    // A row without an answer demands that the callback never ran, which is different from an
    // answer of false.
    ASSERT_EQ(answers.size(), c.answer ? 1u : 0u);
    if (c.answer) {
        EXPECT_EQ(answers[0], c.answer);
        EXPECT_TRUE(stackEmptyAtAnswer[0]) << "the answer comes after the dialog has started closing";
    }
    // Reports are gathered first and tracks after them, so "report challenge guide_confirm" stands
    // before "track challenge ok" whichever was sent first. Order in time is kept only within each
    // kind.
    std::vector<std::string> actions;
    for (const auto& e : device->events) actions.push_back("report " + e.category + " " + e.action);
    for (const auto& [view, event] : device->tracked) {
        // The back key press is itself tracked, for whatever dialog is on top, and is left out
        // here; that is why the BackKey rows expect an empty list.
        if (event != "backkey") actions.push_back("track " + view + " " + event);
    }
    EXPECT_EQ(actions, c.actions);
}

// Close and No both answer false and send nothing; only Confirm answers true and sends its report
// and track. The back key gives no answer at all.
INSTANTIATE_TEST_SUITE_P(
    PromptAndGuide, AnswerCases,
    ::testing::Values(
        Case{"PromptBack", DialogType::PromptDialog, Way::BackKey, std::nullopt, {}},
        Case{"PromptClose", DialogType::PromptDialog, Way::Close, false, {}},
        Case{"PromptConfirm", DialogType::PromptDialog, Way::Confirm, true,
             {"report challenge guide_confirm", "track challenge ok"}},
        Case{"GuideBack", DialogType::DiffcultGuideDialog, Way::BackKey, std::nullopt, {}},
        Case{"GuideClose", DialogType::DiffcultGuideDialog, Way::Close, false, {}},
        Case{"GuideNo", DialogType::DiffcultGuideDialog, Way::No, false, {}},
        Case{"GuideConfirm", DialogType::DiffcultGuideDialog, Way::Confirm, true,
             {"report diffcult guide_confirm", "track diffcult ok"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(AnswerDialogTest, OpeningShowsTheTextsReportsAndRemembersTheGuide) {
    auto prompt = std::make_shared<PromptDialogContext>("level_failed");
    prompt->Title = "CHALLENGE";
    prompt->Message = "Challenge mode unlocked!\nGive it a try!";
    auto* dialog = Show<PromptDialog>(DialogType::PromptDialog, prompt);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text, "CHALLENGE");
    EXPECT_EQ(dialog->messageText->text, "Challenge mode unlocked!\nGive it a try!");
    EXPECT_TRUE(device->HasEvent("challenge", "guide_show", ""));
    // Compares the whole list, so opening the prompt must track this one event and nothing else.
    EXPECT_EQ(device->tracked, (std::vector<std::pair<std::string, std::string>>{{"challenge", "guide"}}));

    // Read before the guide opens, to show that opening it sets the flag; no button is pressed in
    // this test.
    EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IF_NORMAL_LEVELS_GUIDED, false));
    ASSERT_NE(Show(DialogType::DiffcultGuideDialog, std::make_shared<DiffcultGuideDialogContext>()), nullptr);
    EXPECT_TRUE(device->HasEvent("diffcult", "guide_show", ""));
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IF_NORMAL_LEVELS_GUIDED, false));
    // Looks at the last entry because the prompt's own event is still in front of it.
    EXPECT_EQ(device->tracked.back(), (std::pair<std::string, std::string>{"diffcult", "guide"}));
}

}  // namespace
}  // namespace tamblin
