/*
 * Exercises the level HUD on top of HudFixture: SetUpLevel prepares it for a level, then the tests
 * call it or tap its buttons and read back its widgets. Raised game events arrive in events.seen,
 * while toasts and tracking calls are recorded by hud. Animation tests set the time scale to zero,
 * so that only motion on real time can advance. The last test leaves behaviour aside and measures
 * the layout in several window shapes.
 */
#include "hud/HudFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/UserStrategy.h"

namespace tamblin {
namespace {

using LevelUITest = HudFixture;

// A unit of line costs 10 ink, and a star is lost only above its threshold. With a budget of 800,
// 30 units cost 300 and keep three stars, the slider standing at 1 - 300/800 = 0.625; 30.1 units
// cost 301 and leave two. At 95.5 units the cost of 955 exceeds the budget, and the slider stays
// at 0 instead of going negative.
TEST_F(LevelUITest, DrawnLengthChargesInkAndRatesTheAttempt) {
    struct Row {
        int levelId;
        float length;  // world units drawn in total
        int stars;
        float remaining;  // the slider
        int ink;          // charged to the painter
    };
    const Row rows[] = {
        {kUnlistedLevel, 0.0f, 3, 1.0f, 0},
        {kUnlistedLevel, 30.0f, 3, 0.625f, 300},
        {kUnlistedLevel, 30.1f, 2, 0.62375f, 301},
        {kUnlistedLevel, 40.0f, 2, 0.5f, 400},
        {kUnlistedLevel, 40.2f, 1, 0.4975f, 402},
        {kUnlistedLevel, 80.0f, 1, 0.0f, 800},
        {kUnlistedLevel, 95.5f, 1, 0.0f, 955},
        {kListedLevel, 10.0f, 3, 0.8f, 100},
        {kListedLevel, 10.1f, 2, 0.798f, 101},
        {kListedLevel, 25.1f, 1, 0.498f, 251},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << row.levelId << ", " << row.length << " units");
        SetUpLevel(row.levelId, 5);
        // The painter has to hold the budget of this row's level before a length is reported,
        // because the exhaustion check below compares with that same budget.
        painter->Initialize(ui->MaxInkVolume());
        ui->OnLineLengthChanged(row.length);
        EXPECT_EQ(ui->currentStars, row.stars);
        EXPECT_EQ(FilledMarks(), row.stars) << "one filled mark for each star still earned";
        EXPECT_NEAR(ui->starProgressBar->progressBar->value, row.remaining, 1e-4f);
        // The ink column is compared only through this flag. Reaching the budget is enough: 800 of
        // 800 counts as exhausted, 402 does not.
        EXPECT_EQ(painter->isInkExhausted, row.ink >= ui->MaxInkVolume());
    }
}

TEST_F(LevelUITest, TheBudgetIsTheLastThresholdAndAnEmptyListTakesTheDefaults) {
    struct Row {
        int levelId;
        int budget;
    };
    // 500 is the last threshold of the listed level. The other two levels expect the default
    // budget of 800.
    for (const Row& row : {Row{kListedLevel, 500}, Row{kUnlistedLevel, 800}, Row{2, 800}}) {
        SCOPED_TRACE(row.levelId);
        SetUpLevel(row.levelId, 5);
        EXPECT_EQ(ui->MaxInkVolume(), row.budget);
        EXPECT_EQ(ui->currentStars, 3);
        EXPECT_EQ(FilledMarks(), 3);
    }
}

// A mark stands at the share of ink left when its threshold is reached, 1 - threshold/budget. For
// a budget of 800 that is 1 - 300/800 = 0.625, 1 - 400/800 = 0.5 and 0 for the last star, whose
// threshold is the budget itself.
TEST_F(LevelUITest, StarMarksSitWhereTheirThresholdLeavesTheBar) {
    struct Row {
        int levelId;
        float fractions[3];
    };
    for (const Row& row : {Row{kUnlistedLevel, {0.625f, 0.5f, 0.0f}}, Row{kListedLevel, {0.8f, 0.5f, 0.0f}}}) {
        SCOPED_TRACE(row.levelId);
        SetUpLevel(row.levelId, 5);
        StarProgressBar& bar = *ui->starProgressBar;
        const float width = bar.containerTransform->rect().width;
        // With a width of zero every expected position would be zero too, and the comparisons
        // below would prove nothing.
        ASSERT_GT(width, 0.0f);
        for (int i = 0; i < 3; ++i) {
            // Both sets of marks are checked, since a filled mark has to lie exactly where its
            // counterpart does.
            for (const auto* marks : {&bar.starImages, &bar.filledStarImages}) {
                auto* rect = (*marks)[i]->GetComponent<engine::RectTransform>();
                EXPECT_NEAR(rect->anchoredPosition.x, width * row.fractions[i], 0.01f) << "mark " << i;
            }
        }
    }
}

TEST_F(LevelUITest, TheFirstLevelHidesTheInkBarButStillCountsStars) {
    SetUpLevel(kUnlistedLevel, 1);
    // This pointer is used again after the second SetUpLevel, so the test relies on the same bar
    // parent being switched off and on.
    engine::GameObject* barParent = ui->starProgressBar->gameObject().parent();
    EXPECT_FALSE(barParent->activeSelf());
    // 35 units cost 350 ink, between the thresholds of 300 and 400, so one star goes although no
    // bar is visible.
    ui->OnLineLengthChanged(35.0f);
    EXPECT_EQ(ui->currentStars, 2);
    SetUpLevel(kUnlistedLevel, 2);
    EXPECT_TRUE(barParent->activeSelf());
    EXPECT_FLOAT_EQ(ui->starProgressBar->progressBar->value, 1.0f);
}

// The checks fall 0.9, 1.5 and 2.1 seconds after setup: the title is still opaque, then nearly
// gone, then switched off.
TEST_F(LevelUITest, TheTitleNamesTheLevelAndFadesOnRealTime) {
    SetUpLevel(kUnlistedLevel, 12);
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(ui->levelinfoText->text, "LEVEL 12");
    auto* group = ui->levelInfoBg->GetComponent<engine::CanvasGroup>();
    Seconds(0.9);
    EXPECT_TRUE(ui->levelInfoBg->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Seconds(0.6);
    EXPECT_GT(group->alpha, 0.0f);
    // Halfway through, an out-circ fade has covered sqrt(0.75), about 0.87, and leaves an alpha
    // near 0.13, where a linear one would still be at 0.5.
    EXPECT_LT(group->alpha, 0.2f) << "out-circ falls fast";
    Seconds(0.6);
    EXPECT_FALSE(ui->levelInfoBg->activeSelf());
}

// Four passed levels show neither button and five show exactly one, the one matching
// Reg::videoRecordStatus.
TEST_F(LevelUITest, RecordButtonsFollowTheSwitchOnlyWhenTheSolutionSheetIsActive) {
    struct Row {
        int passed;  // levels passed; the sheet opens after four
        bool recording;
        bool onShown, offShown;
    };
    // Passed levels stay passed from row to row, so the rows pass more and more.
    const Row rows[] = {
        {0, false, false, false}, {0, true, false, false}, {4, true, false, false},
        {5, false, false, true},  {5, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.passed << " passed, recording " << row.recording);
        Restart();
        PassLevels(row.passed);
        // Set before SetUpLevel, because the buttons are read straight after it with no tap in
        // between.
        Reg::videoRecordStatus = row.recording;
        SetUpLevel(kUnlistedLevel, 6);
        EXPECT_EQ(Shown(ui->recordOnButton), row.onShown);
        EXPECT_EQ(Shown(ui->recordOffButton), row.offShown);
    }
}

// The visible button tells the present state and a tap reverses it: tapping recordOffButton starts
// recording and brings up recordOnButton. The toasts are compared in order, the tracked events
// only for presence.
TEST_F(LevelUITest, TheRecordSwitchTurnsRecordingOnAndOff) {
    PassLevels(5);
    SetUpLevel(kUnlistedLevel, 6);
    Tap(ui->recordOffButton);
    EXPECT_TRUE(Reg::videoRecordStatus);
    EXPECT_TRUE(Shown(ui->recordOnButton));
    EXPECT_FALSE(Shown(ui->recordOffButton));
    Tap(ui->recordOnButton);
    EXPECT_FALSE(Reg::videoRecordStatus);
    EXPECT_TRUE(Shown(ui->recordOffButton));
    EXPECT_TRUE(hud->HasEvent("gamepage", "record_off", ""));
    EXPECT_TRUE(hud->HasEvent("gamepage", "record_on", ""));
    EXPECT_EQ(hud->toasts, (std::vector<std::string>{"Turn on Video Recording", "Turn off Video Recording"}));
}

TEST_F(LevelUITest, PauseAndRestartRaiseTheirEventsUntilDisposed) {
    SetUpLevel(kUnlistedLevel, 3);
    Tap(ui->pauseButton);
    Tap(ui->restartButton);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"GamePause", "Restart"}));
    EXPECT_TRUE(hud->HasEvent("gamepage", "click_restart", ""));
    // After Dispose the buttons can still be tapped but must raise nothing, so the count stays at
    // the two events from before.
    ui->Dispose();
    Tap(ui->pauseButton);
    Tap(ui->restartButton);
    Tap(ui->hintButton);
    EXPECT_EQ(events.seen.size(), 2u);
}

// The flag in the raised event tells whether the guide was up at the press. Only a press without
// the guide adds to the stored clicks; in both cases isHintButtonClicked is set and no guide
// remains.
TEST_F(LevelUITest, AHintPressAnsweringTheGuideIsFreeAndCountsNoClick) {
    struct Row {
        bool guide;
        int clicksAfter;
        const char* raised;
    };
    for (const Row& row : {Row{true, 0, "UsingHint:true"}, Row{false, 1, "UsingHint:false"}}) {
        SCOPED_TRACE(row.guide);
        UserStrategy::SetHintClicks(0);
        events.seen.clear();
        SetUpLevel(kUnlistedLevel, 3);
        ui->ShowOrHideHintGuide(row.guide);
        Frames(1);
        Tap(ui->hintButton);
        EXPECT_EQ(events.seen, (std::vector<std::string>{row.raised}));
        EXPECT_EQ(UserStrategy::HintClicks(), row.clicksAfter);
        EXPECT_TRUE(ui->isHintButtonClicked);
        EXPECT_FALSE(ui->IsHintGuideShowing());
        EXPECT_FALSE(ui->hintGuideMask->activeSelf());
    }
}

// The ink guide points at the restart button, which has a canvas of its own to sort above the mask
// and so still receives its tap. Hiding the guide must turn that sorting off again as well as the
// mask.
TEST_F(LevelUITest, AGuideMaskTakesPressesExceptOnTheButtonItPointsAt) {
    SetUpLevel(kUnlistedLevel, 3);
    ui->ShowOrHideInkGuide(true);
    Frames(1);
    EXPECT_TRUE(ui->IsInkGuideShowing());
    Tap(ui->pauseButton);
    Tap(ui->hintButton);
    EXPECT_TRUE(events.seen.empty()) << "the mask covers the other buttons";
    Tap(ui->restartButton);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"Restart"}));
    ui->ShowOrHideInkGuide(false);
    EXPECT_FALSE(ui->restartButton->GetComponent<engine::Canvas>()->overrideSorting);
    EXPECT_FALSE(ui->inkGuideMask->activeSelf());
}

// One pulse by elapsed time: shrunk to 0.8 at 0.5 s, still held there at 0.7 s, back to full size
// at 1.2 s, and small again at 1.7 s in the next pulse.
TEST_F(LevelUITest, TheGuideHandPulsesOnRealTime) {
    SetUpLevel(kUnlistedLevel, 3);
    engine::Time::SetTimeScale(0.0f);
    ui->ShowOrHideHintGuide(true);
    engine::Transform& hand = ui->guideHand->transform();
    Seconds(0.5);
    EXPECT_NEAR(hand.localScale().x, 0.8f, 0.01f);
    Seconds(0.2);
    EXPECT_NEAR(hand.localScale().x, 0.8f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(hand.localScale().x, 1.0f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(hand.localScale().x, 0.8f, 0.01f) << "and again";
}

// Measured from StartHintAnim, the button leans to 10 degrees at 0.2 s and to -10 at 0.4 s, rests
// upright with its normal face at 1.3 s, and is bright again at 1.9 s. Stopping in that bright
// phase must still bring back the normal sprite and zero rotation.
TEST_F(LevelUITest, TheNudgeWobblesTheHintButtonAndBrightensItsFaceOnRealTime) {
    struct Row {
        int hintType;
        const char* normal;
        const char* bright;
    };
    const Row rows[] = {{1, "Image/Level/hint_ad", "Image/Level/hint_ad_bright"},
                        {2, "Image/Level/hint_coin", "Image/Level/hint_coin_bright"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hintType);
        // The hint type selects the icon pair, 1 for the video and 2 for coins, so the
        // configuration has to be in place before SetUpLevel.
        hud->configText = "{\"hint\": {\"type\": " + std::to_string(row.hintType) + "}}";
        SetUpLevel(kUnlistedLevel, 3);
        auto* face = dynamic_cast<engine::Image*>(ui->hintButton->targetGraphic.get());
        ASSERT_NE(face, nullptr);
        engine::Transform& button = ui->hintButton->transform();
        EXPECT_EQ(face->sprite, row.normal);
        engine::Time::SetTimeScale(0.0f);
        ui->StartHintAnim();
        Seconds(0.2);
        EXPECT_EQ(face->sprite, row.bright);
        EXPECT_NEAR(button.localRotation(), 10.0f, 0.5f);
        Seconds(0.2);
        EXPECT_NEAR(button.localRotation(), -10.0f, 0.5f);
        Seconds(0.9);
        EXPECT_EQ(face->sprite, row.normal);
        EXPECT_NEAR(button.localRotation(), 0.0f, 0.5f);
        Seconds(0.6);
        EXPECT_EQ(face->sprite, row.bright) << "the next round";
        ui->StopHintAnim();
        Seconds(0.3);
        EXPECT_EQ(face->sprite, row.normal);
        EXPECT_NEAR(button.localRotation(), 0.0f, 0.01f);
        // Time runs again before the next row sets its level up.
        engine::Time::SetTimeScale(1.0f);
    }
    EXPECT_TRUE(hud->HasEvent("gamepage", "hint_anim", GameRecord::GetLevelName(3)));
    EXPECT_EQ(hud->tracked.back(), (std::pair<std::string, std::string>{"gamepage", "hintanim"}));
}

}  // namespace
}  // namespace tamblin

namespace tamblin {
namespace {

bool Inside(const engine::ScreenRect& inner, const engine::ScreenRect& outer) {
    // Half a pixel of tolerance, so that rounding in the layout does not count as sticking out.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: spans 0 to
// 10 and 10 to 20 pass as separate.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::ScreenRect ScreenRectOf(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->screenRect(); }

// The bands may take only the screen height outside the play area. At 768x1024 half the height is
// 5.4 * 1024 / 768 = 7.2 units at about 71 pixels each, which leaves some 114 pixels for the top
// band and 71 for the bottom one. This is the squarest window in the list and so the tightest fit.
TEST_F(LevelUITest, TheBandsFitEveryWindowShapeAndStayClearOfThePlayArea) {
    struct Row {
        int width, height;
    };
    // Five passed levels make the record button appear, so the top band is measured with all four
    // buttons in it.
    PassLevels(5);
    for (const Row& row : {Row{540, 960}, Row{768, 1024}, Row{540, 1200}, Row{1080, 1920}}) {
        SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height);
        engine::Screen::SetSize(row.width, row.height);
        SetUpLevel(kUnlistedLevel, 6);
        // The level camera shows 10.8 units across; play stays within y in [-6.2, 5.6].
        const float halfHeight = 5.4f * static_cast<float>(row.height) / static_cast<float>(row.width);
        const float pixelsPerUnit = static_cast<float>(row.width) / 10.8f;
        const engine::ScreenRect screen{0.0f, 0.0f, static_cast<float>(row.width), static_cast<float>(row.height)};
        // Both bands are looked up by name, so renaming either object in the HUD means changing it
        // here too.
        const engine::ScreenRect navBar = ScreenRectOf(*ui->gameObject().FindChild("NavBar"));
        const engine::ScreenRect bottom = ScreenRectOf(*ui->gameObject().FindChild("Bottom"));
        EXPECT_LE(navBar.height, (halfHeight - 5.6f) * pixelsPerUnit);
        EXPECT_LE(bottom.height, (halfHeight - 6.2f) * pixelsPerUnit);

        std::vector<engine::ScreenRect> buttons;
        for (const auto& b : {ui->pauseButton, ui->recordOffButton, ui->restartButton, ui->hintButton}) {
            ASSERT_TRUE(Shown(b));
            buttons.push_back(ScreenRectOf(b->gameObject()));
            EXPECT_TRUE(Inside(buttons.back(), screen) && Inside(buttons.back(), navBar)) << b->gameObject().name;
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(Overlap(buttons[i], buttons[j])) << i << " and " << j;
        }
        const engine::ScreenRect bar = ScreenRectOf(ui->starProgressBar->gameObject());
        EXPECT_TRUE(Inside(bar, bottom));
        EXPECT_GT(bar.width, 0.6f * static_cast<float>(row.width));
        EXPECT_TRUE(Inside(ScreenRectOf(*ui->levelInfoBg), screen));
    }
    // The window size is global state, so the last row's shape must not carry over into other
    // tests.
    engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace tamblin
