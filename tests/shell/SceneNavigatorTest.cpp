/*
 * Checks which scene each navigation call asks for and what it writes to the level, chapter and
 * challenge records on the way. Most tests make the call and then use Requested, which returns the
 * name given to the manager and lets the load end. The targets need not exist as scenes, since the
 * request is what counts. Records are static, so tests set the values they depend on before each
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/GameRecord.h"
#include "game/shell/SceneNavigator.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {
namespace {

using nlohmann::json;

class SceneNavigatorTest : public SceneFlowFixture {
protected:
    // Level ids are the level order + 1000, so that a scene name tells order and id apart.
    void SetUp() override {
        SceneFlowFixture::SetUp();
        // Seventeen chapters of ten levels make 170 orders, so 170 is the last one inside the
        // catalogue and 171 the first outside.
        json catalogue = ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20));
        for (auto& chapter : catalogue["chapters"]) {
            for (auto& id : chapter["levels"]) id = id.get<int>() + 1000;
        }
        UseCatalogue(catalogue);
    }
    // The scene asked for; the load is then left to fail or finish.
    std::string Requested() {
        // The name is taken before any frame runs, so it shows the request however the load ends.
        // The load must still finish, because the manager ignores a new request while one is
        // running.
        std::string name = manager->currentSceneName.value_or("");
        RunUntilIdle();
        return name;
    }
};

TEST_F(SceneNavigatorTest, GotoLevelPlaysLevelOneForOrdersOutsideTheCatalogue) {
    struct Case { int level; int played; };
    for (Case c : {Case{0, 1}, Case{-3, 1}, Case{171, 1}, Case{5, 5}, Case{170, 170}}) {
        SceneNavigator::GotoLevel(c.level, TransitionType::None);
        EXPECT_EQ(Requested(), "Level" + std::to_string(1000 + c.played)) << c.level;
        EXPECT_EQ(GameRecord::CurrentLevel(), c.played) << c.level;
        // The played order is also saved, and it is the corrected one: asking for 171 stores 1.
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_CURRENT_LEVEL, -1), c.played) << c.level;
    }
}

TEST_F(SceneNavigatorTest, ChallengeRoundsCycleThroughTenChapters) {
    json chapters = json::array();
    for (int k = 1; k <= 10; ++k) {
        // With a single level per chapter the draw has one possible result, and the id gives the
        // chapter away: 300 can only come from chapter 3.
        chapters.push_back({{"id", k}, {"levels", {k * 100}}});
        WriteProbeScene("Challenge" + std::to_string(k * 100));
    }
    ChallengeRecord::ParseConfig({{"challenge_levels", chapters}});
    struct Case { int round; int chapter; };
    // Rounds wrap after ten, and multiples of ten belong to chapter 10, not 0: round 23 gives 3,
    // while 20 and 0 give 10.
    for (Case c : {Case{1, 1}, Case{10, 10}, Case{11, 1}, Case{20, 10}, Case{23, 3}, Case{0, 10}}) {
        EXPECT_EQ(SceneNavigator::ChallengeChapterOfRound(c.round), c.chapter) << c.round;
        SceneNavigator::GotoChallengeLevel(c.round, TransitionType::None);
        EXPECT_EQ(ChallengeRecord::CurrentLevelId(), c.chapter * 100) << c.round;
        EXPECT_EQ(Requested(), "Challenge" + std::to_string(c.chapter * 100)) << c.round;
    }
    // Refreshing ignores the round for the choice of level: the loop ended on round 0, which drew
    // level 1000, and that is loaded again instead of 700.
    SceneNavigator::RefreshChallengeLevel(7, TransitionType::None);
    EXPECT_EQ(Requested(), "Challenge1000");  // the last level drawn
}

TEST_F(SceneNavigatorTest, ChallengeLevelsAreDrawnFromTheRoundsChapter) {
    ChallengeRecord::ParseConfig(json::parse(R"({"challenge_levels": [{"levels": [7, 8, 9]}, {"levels": [20]}]})"));
    for (int id : {7, 8, 9, 20}) WriteProbeScene("Challenge" + std::to_string(id));
    // One draw could land in range by luck, so it is repeated; each load must end before the next
    // request is accepted.
    for (int draw = 0; draw < 20; ++draw) {
        SceneNavigator::GotoChallengeLevel(1, TransitionType::None);
        EXPECT_GE(ChallengeRecord::CurrentLevelId(), 7);
        EXPECT_LE(ChallengeRecord::CurrentLevelId(), 9);
        RunUntilIdle();
    }
    // A chapter the catalogue lacks starts nothing.
    SceneNavigator::GotoChallengeLevel(3, TransitionType::None);
    EXPECT_FALSE(manager->IsSceneLoading());
}

TEST_F(SceneNavigatorTest, LevelListKeepsOrResetsTheLevelOrdinal) {
    struct Case { int chapter; int ordinalAfter; int chapterAfter; };
    // Chapter 0 means the current one. Chapter 0 or 2 keeps ordinal 4, while moving to chapter 3
    // starts again at ordinal 1.
    for (Case c : {Case{0, 4, 2}, Case{2, 4, 2}, Case{3, 1, 3}}) {
        // Set again for each case, since the call may change both.
        GameRecord::SetCurrentChapterOrdinal(2);
        GameRecord::SetCurrentLevelOrdinal(4);
        SceneNavigator::GotoLevelList(c.chapter, TransitionType::None);
        EXPECT_EQ(Requested(), "LevelList");
        EXPECT_EQ(GameRecord::CurrentChapterOrdinal(), c.chapterAfter) << c.chapter;
        EXPECT_EQ(GameRecord::CurrentLevelOrdinal(), c.ordinalAfter) << c.chapter;
    }
    SceneNavigator::GotoDiddiculityLevelList(DifficulityType::Hard);
    EXPECT_EQ(GameRecord::CurrentDifficulity(), DifficulityType::Hard);
    EXPECT_EQ(Requested(), "LevelList");
}

TEST_F(SceneNavigatorTest, GoingHomeResetsTheFailCount) {
    GameRecord::RecordFailLevel(3);
    SceneNavigator::GoHome(TransitionType::None);
    EXPECT_EQ(GameRecord::CurrentLevelFailCount(), 0);
    EXPECT_EQ(Requested(), "Home");
}

TEST_F(SceneNavigatorTest, NothingLoadsWithoutASceneManager) {
    NewWorld(false);
    SceneNavigator::GotoLevel(3, TransitionType::Flash);
    SceneNavigator::GoHome(TransitionType::None);
    world->RunFrames(5);
    EXPECT_EQ(ActiveScene(), "");
    // The choice of level is recorded even though no manager is there to load it.
    EXPECT_EQ(GameRecord::CurrentLevel(), 3);
}

}  // namespace
}  // namespace tamblin
