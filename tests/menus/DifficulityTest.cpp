/*
 * Checks the difficulty menu: the pass counts on its cards, its locks, and the level range that a
 * choice opens. Setup turns the difficulty switch on and installs seventeen chapters of ten
 * levels, which split into 1 to 50 for Easy, 51 to 110 for Normal and 111 to 170 for Hard. Tests
 * write progress through GameRecord and then call Show, opening the scene again after a change so
 * that it reflects the new records.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelListController.h"
#include "menus/MenuFixture.h"

namespace tamblin {
namespace {

class DifficulityTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        platform->switches["difficulty"] = true;
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    }
    std::string CountText(const std::string& card) {
        // Inactive children are searched too. A card without a Value text gives an empty string,
        // which fails the caller's comparison instead of stopping the run.
        for (engine::Text* t : Named(card)->GetComponentsInChildren<engine::Text>(true)) {
            if (t->gameObject().name == "Value") return t->text;
        }
        return "";
    }
    bool Interactable(const std::string& face) {
        // The first button found under the face decides; a face without one counts as not
        // interactable.
        for (engine::Button* b : Named(face)->GetComponentsInChildren<engine::Button>(true)) return b->interactable;
        return false;
    }
};

TEST_F(DifficulityTest, NormalOpensWhenOrderTwentyIsPassed) {
    // Nineteen wins stop one short of the limit, so the win of level 20 further down is what opens
    // Normal.
    for (int level = 1; level <= 19; ++level) GameRecord::Win(level);
    Show("Difficulity");
    EXPECT_EQ(CountText("Easy"), "19/50");
    EXPECT_EQ(CountText("Normal"), "0/60");
    EXPECT_EQ(CountText("Hard"), "0/60");
    EXPECT_FALSE(Interactable("Normal"));
    EXPECT_TRUE(Named("Normal")->FindChild("Lock")->activeSelf());
    EXPECT_EQ(TapAndWait("Normal"), "Difficulity") << "a locked difficulty does not open";

    GameRecord::Win(20);
    Show("Difficulity");
    EXPECT_TRUE(Interactable("Normal"));
    EXPECT_FALSE(Named("Normal")->FindChild("Lock")->activeSelf());
    EXPECT_TRUE(Named("Hard")->FindChild("Lock")->activeSelf());
    EXPECT_EQ(TapAndWait("Normal"), "LevelList");
    EXPECT_EQ(GameRecord::CurrentDifficulity(), DifficulityType::Normal);
    EXPECT_TRUE(platform->HasEvent("diffcult", "normal", ""));
}

TEST_F(DifficulityTest, EachButtonOpensItsRangeAndSaysSo) {
    for (int level = 1; level <= 80; ++level) {
        // The chosen difficulty is kept in step with the level being won. Eighty wins give all 50
        // of Easy and 30 of Normal, enough for Hard to open below.
        GameRecord::SetCurrentDifficulity(level <= 50 ? DifficulityType::Easy : DifficulityType::Normal);
        GameRecord::Win(level);
    }
    // The action is the word sent with the event and need not match the face: Hard reports "diff".
    struct Case { std::string face, action; DifficulityType difficulity; int first; };
    for (const Case& c : {Case{"Easy", "easy", DifficulityType::Easy, 1}, Case{"Normal", "normal", DifficulityType::Normal, 51},
                          Case{"Hard", "diff", DifficulityType::Hard, 111}}) {
        Show("Difficulity");
        EXPECT_EQ(TapAndWait(c.face), "LevelList") << c.face;
        EXPECT_EQ(GameRecord::CurrentDifficulity(), c.difficulity) << c.face;
        EXPECT_TRUE(platform->HasEvent("diffcult", c.action, "")) << c.face;
        LevelListController* list = world->FindObjectOfType<LevelListController>();
        ASSERT_NE(list, nullptr) << c.face;
        EXPECT_EQ(list->levelInfos.front().Level, c.first) << c.face;
    }
    Show("Difficulity");
    EXPECT_EQ(TapAndWait("BackButton"), "Home");
}

TEST_F(DifficulityTest, TheGuideHandPulsesOnNormalUntilNormalIsChosen) {
    for (int level = 1; level <= 20; ++level) GameRecord::Win(level);
    Show("Difficulity");
    EXPECT_FALSE(Shown("Guide"));
    // Normal being open is not enough to bring up the hand. The flag has to be set before the
    // scene is shown, and choosing Normal clears it.
    Reg::IsShowDiffcultListGuide = true;
    Show("Difficulity");
    ASSERT_TRUE(Shown("Guide"));
    // Thirty frames take the pulse away from its resting scale of 1, to a point where it is
    // smaller.
    world->RunFrames(30);
    EXPECT_LT(Named("Guide")->transform().localScale().x, 1.0f);
    TapAndWait("Normal");
    EXPECT_FALSE(Reg::IsShowDiffcultListGuide);
}

}  // namespace
}  // namespace tamblin
