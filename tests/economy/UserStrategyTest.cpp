/*
 * Checks the rules that decide what a player is shown, such as guides, buttons, modes and ad
 * levels, and the counters behind them. Most tests put the inputs in place through stored
 * preferences, the platform's configuration text or the current level, and then ask UserStrategy
 * for its decision. Tables place values on both sides of a limit, so a moved threshold fails.
 * Restart begins a new process on the same stored preferences, which separates what is kept per
 * process from what is kept per install.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/GameRecord.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

class UserStrategyTest : public ProgressFixture {
protected:
    // A device whose All record holds these passed orders, with the current level as given.
    void StartWithPassed(int highestPassed, int current) {
        // Builds "1,2,3" for a highest passed level of 3 and an empty list for 0. The available
        // orders below stay 1 to 35 whatever is passed.
        std::string passed;
        for (int order = 1; order <= highestPassed; ++order) passed += (order > 1 ? "," : "") + std::to_string(order);
        CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
        CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL,
                                R"({"passedLevelOrders":[)" + passed + R"(],"availbleLevelOrders":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35]})");
        CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, current);
        // Seventeen chapters of ten levels each, so level orders run up to 170.
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 0)));
    }
};

TEST_F(UserStrategyTest, CoinSpritesForAReward) {
    struct Case { int coins; int sprites; int finishPageSprites; };
    // The first count is the coins held between 5 and 20: 12 stays 12, 45 becomes 20 and -30
    // becomes 5. The finish page takes a tenth of the coins within the same limits, so 45 gives 5,
    // 100 gives 10 and 1000 gives 20.
    for (Case c : {Case{3, 5, 5}, Case{5, 5, 5}, Case{12, 12, 5}, Case{45, 20, 5}, Case{100, 20, 10},
                   Case{150, 20, 15}, Case{1000, 20, 20}, Case{-30, 5, 5}}) {
        EXPECT_EQ(UserStrategy::CalculateAnimCoins(c.coins), c.sprites) << c.coins;
        EXPECT_EQ(UserStrategy::CalculateAnimCoinsFinishPage(c.coins), c.finishPageSprites) << c.coins;
    }
}

TEST_F(UserStrategyTest, InkVolumeOfALength) {
    struct Case { float length; int ink; };
    // Ink is ten times the length, cut toward zero: 1.29 gives 12 and -1.25 gives -12. The 0.7f
    // case depends on float arithmetic: the stored value lies just below 0.7, and its product
    // rounds to 7 as a float, whereas multiplying in double would give 6.9999999 and be cut to 6.
    // Lengths beyond the int range stop at its ends, and NaN gives 0.
    for (Case c : {Case{1.29f, 12}, Case{0.05f, 0}, Case{0.f, 0}, Case{0.7f, 7}, Case{29.99f, 299}, Case{30.f, 300},
                   Case{30.1f, 301}, Case{-1.25f, -12}, Case{1e20f, 2147483647}, Case{-1e20f, -2147483647 - 1},
                   Case{std::numeric_limits<float>::infinity(), 2147483647}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(UserStrategy::CalculateInkVolume(c.length), c.ink) << c.length;
    }
}

TEST_F(UserStrategyTest, OneLaunchIsCountedPerProcess) {
    EXPECT_TRUE(UserStrategy::IsFirstLaunch());
    // These calls and the explicit Launch must not count the launch again, so the stored count
    // stays 1 and this is still the first launch.
    UserStrategy::HintClicks();
    UserStrategy::IsShowRemoveAdButton();
    UserStrategy::Launch();
    EXPECT_TRUE(UserStrategy::IsFirstLaunch());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, 0), 1);

    // A new process adds one launch to the stored count, which makes it 2 and no longer the first.
    Restart();
    UserStrategy::MarkSpinned();
    EXPECT_FALSE(UserStrategy::IsFirstLaunch());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, 0), 2);
}

// Stored counts at the end of the int range stay there; negative ones (a damaged store) read as 0.
TEST_F(UserStrategyTest, StoredCountsNeitherWrapNorGoNegative) {
    const int32_t most = 2147483647;
    // Written before the first UserStrategy call, because the launch is counted once per process
    // and has to start from this value.
    CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, most);
    CPlayerPrefs::SetInt(PrefKeys::WINPAGE_LUCKY_SPINNED, most);
    CPlayerPrefs::SetInt(PrefKeys::ALL_RETRY_COUNT_20, most);
    CPlayerPrefs::SetInt(PrefKeys::HINT_CLICKS, -4);
    // Puts the current level at 5, within the range where retries are counted, so the retry count
    // below really is asked to go past its end.
    StartWithPassed(3, 5);
    // Adding one to the largest int must not wrap to a negative count, which would read as a first
    // launch.
    EXPECT_FALSE(UserStrategy::IsFirstLaunch());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, 0), most);
    UserStrategy::MarkSpinned();
    EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::WINPAGE_LUCKY_SPINNED, 0), most);
    UserStrategy::RecordRetryTimesBefore20();
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ALL_RETRY_COUNT_20, 0), most);
    EXPECT_EQ(UserStrategy::HintClicks(), 0);

    Restart();
    CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, -7);
    // The stored -7 reads as 0, and counting this launch makes it 1, not -6.
    EXPECT_TRUE(UserStrategy::IsFirstLaunch());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, 0), 1);
}

TEST_F(UserStrategyTest, LuckySpinsAreCountedAcrossProcesses) {
    EXPECT_TRUE(UserStrategy::IsFirstLuckySpin());
    UserStrategy::MarkSpinned();
    EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());
    // The spin count is per install: the restart does not bring back the first spin.
    Restart();
    EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::WINPAGE_LUCKY_SPINNED, 0), 1);
}

TEST_F(UserStrategyTest, RemoveAdButtonWithoutInterstitials) {
    struct Case { std::string document; bool shown; };
    // With no interstitial shown yet, the button appears only for an interval of 0 or less. The
    // empty document uses the default interval of 8 and hides it, while an empty winpage object
    // reads the missing interval as 0 and shows it.
    for (const Case& c : {Case{"", false}, Case{R"({"winpage": {"removead_interval": 1}})", false},
                          Case{R"({"winpage": {"removead_interval": 0}})", true},
                          Case{R"({"winpage": {"removead_interval": -3}})", true}, Case{R"({"winpage": {}})", true}}) {
        platform->configText = c.document;
        // Sets the count of shown interstitials back, so each document is judged from the same
        // start.
        UserStrategy::ResetInterstialShowCount();
        EXPECT_EQ(UserStrategy::IsShowRemoveAdButton(), c.shown) << c.document;
    }
}

TEST_F(UserStrategyTest, NormalAdLevels) {
    struct Case { std::string document; std::vector<int> qualify; std::vector<int> not_; };
    // A level qualifies by its last digit: with the default list of 2 and 7, levels 12 and 102
    // qualify, while 70 does not, since its 7 is not the last digit. A configured list replaces
    // the default, so 2 and 7 no longer qualify in the second case.
    for (const Case& c : {Case{"", {2, 7, 12, 17, 22, 27, 102}, {1, 10, 20, 70, 3}},
                          Case{R"({"winpage": {"normal_ad_level": [0, 3]}})", {0, 3, 10, 13, 20}, {2, 7, 11}}}) {
        platform->configText = c.document;
        for (int level : c.qualify) EXPECT_TRUE(UserStrategy::IsNormalAdLevel(level)) << c.document << " " << level;
        for (int level : c.not_) EXPECT_FALSE(UserStrategy::IsNormalAdLevel(level)) << c.document << " " << level;
    }
}

TEST_F(UserStrategyTest, HintGuideForTheFirstFailedLevel) {
    struct Case { int firstDeath; int level; int hintClicks; bool guideShown; bool shown; };
    // The guide needs four things together: the level is the one first failed, its order is at
    // most 25, no hint was clicked and the guide was not shown before. The second and third cases
    // sit on either side of the limit, and each of the last three breaks one other condition.
    for (Case c : {Case{12, 12, 0, false, true}, Case{25, 25, 0, false, true}, Case{26, 26, 0, false, false},
                   Case{12, 13, 0, false, false}, Case{12, 12, 1, false, false}, Case{12, 12, 0, true, false}}) {
        Restart();
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
        CPlayerPrefs::SetInt(PrefKeys::FIRST_DEATH_LEVEL, c.firstDeath);
        CPlayerPrefs::SetInt(PrefKeys::HINT_CLICKS, c.hintClicks);
        CPlayerPrefs::SetBool(PrefKeys::HINT_GUIDE, c.guideShown);
        EXPECT_EQ(UserStrategy::ShouldShowHintGuide(c.level), c.shown) << c.firstDeath << " " << c.level;
    }
    UserStrategy::SetHintClicks(0);
    UserStrategy::HintGuideShown(true);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::HINT_GUIDE, false));
    EXPECT_FALSE(UserStrategy::ShouldShowHintGuide(12));
}

TEST_F(UserStrategyTest, HintGuideGoesByLevelOrderNotId) {
    nlohmann::json catalogue = ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20));
    // Chapter index 2 and level index 9 give order 2 * 10 + 9 + 1 = 30. Both new ids are far above
    // 25, so comparing ids would refuse level 901 too, although its order is 5.
    catalogue["chapters"][2]["levels"][9] = 900;  // order 30
    catalogue["chapters"][0]["levels"][4] = 901;  // order 5
    UseCatalogue(catalogue);
    CPlayerPrefs::SetInt(PrefKeys::FIRST_DEATH_LEVEL, 900);
    EXPECT_FALSE(UserStrategy::ShouldShowHintGuide(900));
    CPlayerPrefs::SetInt(PrefKeys::FIRST_DEATH_LEVEL, 901);
    EXPECT_TRUE(UserStrategy::ShouldShowHintGuide(901));
}

TEST_F(UserStrategyTest, ModesOpenWithTheHighestPassedLevel) {
    platform->configText = R"({"challenge": {"guide_level": 12}})";
    struct Case { int passed; bool gameCenter; bool challenge; bool homeChallenge; };
    // Each mode has its own threshold: the game center opens between 4 and 5 passed levels,
    // challenge mode is open at the configured guide_level of 12, and the home challenge is still
    // closed at 12 but open at 30.
    for (Case c : {Case{0, false, false, false}, Case{4, false, false, false}, Case{5, true, false, false},
                   Case{12, true, true, false}, Case{30, true, true, true}}) {
        Restart();
        // Clears the progress of the case before, so that only the orders written next count as
        // passed.
        CPlayerPrefs::DeleteAll();
        StartWithPassed(c.passed, 1);
        EXPECT_EQ(UserStrategy::IsGameCenterActive(), c.gameCenter) << c.passed;
        EXPECT_EQ(UserStrategy::IsChallengeModeActive(), c.challenge) << c.passed;
        EXPECT_EQ(UserStrategy::IsHomeChallengeActive(), c.homeChallenge) << c.passed;
    }
}

TEST_F(UserStrategyTest, ContinuePageAndNonThreeStarCounts) {
    platform->configText = R"({"continue_page": {"interval": 3, "beginLevel": 15}})";
    struct Case { int current; int retries; bool shown; };
    // Both conditions must hold: the current level is at least beginLevel and the retries at least
    // the interval. 14 with 5 retries fails the first, 15 with 2 the second. 30 with 4 shows that
    // retries need not be a multiple of 3.
    for (Case c : {Case{14, 5, false}, Case{15, 2, false}, Case{15, 3, true}, Case{30, 4, true}}) {
        Restart();
        StartWithPassed(0, 1);
        GameRecord::SetCurrentLevel(c.current);
        EXPECT_EQ(UserStrategy::IsShowContinuePage(c.retries), c.shown) << c.current << " " << c.retries;
        UserStrategy::RecordPlayNone3StarTimes();
        // Plays below level 15 are not counted. The count is expected to be 1, not a running
        // total, in each later case, so it starts from zero every time.
        EXPECT_EQ(GameRecord::ContinueRetryCount(), c.current >= 15 ? 1 : 0) << c.current;
    }
    EXPECT_EQ(UserStrategy::GetContinuePageStartShowLevel(), 15);
    EXPECT_EQ(UserStrategy::GetContinuePageShowInterval(), 3);
}

TEST_F(UserStrategyTest, RetriesBeforeLevelTwentyDecideTheDifficultyGuide) {
    StartWithPassed(0, 1);
    GameRecord::SetCurrentLevel(20);
    // Level 20 itself still counts, so eight retries are stored and the guide is shown.
    for (int retry = 0; retry < 8; ++retry) UserStrategy::RecordRetryTimesBefore20();
    EXPECT_TRUE(UserStrategy::IsShowDifficultyGuide());
    GameRecord::SetCurrentLevel(21);
    // A retry at level 21 is not counted: the total stays 8 and the answer does not change.
    UserStrategy::RecordRetryTimesBefore20();
    EXPECT_TRUE(UserStrategy::IsShowDifficultyGuide());
    GameRecord::SetCurrentLevel(3);
    // The ninth counted retry ends the guide.
    UserStrategy::RecordRetryTimesBefore20();
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ALL_RETRY_COUNT_20, 0), 9);
    EXPECT_FALSE(UserStrategy::IsShowDifficultyGuide());
}

TEST_F(UserStrategyTest, SwitchesAreAskedOnEveryCall) {
    EXPECT_FALSE(UserStrategy::IsInDifficultyMode());
    platform->switches["difficulty"] = true;
    platform->switches["inkLimit"] = true;
    EXPECT_TRUE(UserStrategy::IsInDifficultyMode());
    EXPECT_TRUE(UserStrategy::IsInInkLimitMode());
    // Two difficulty questions and one ink question make three reads. The difficulty answer also
    // turned true without a restart, so it is not cached.
    EXPECT_EQ(platform->switchReads, 3);
}

TEST_F(UserStrategyTest, InkGuideIsShownOnce) {
    EXPECT_TRUE(UserStrategy::ShouldShowInkGuide());
    UserStrategy::SetInkGuideShown();
    EXPECT_FALSE(UserStrategy::ShouldShowInkGuide());
    // The stored flag means "still to show", so 0 stands for shown; the fallback of 7 tells it
    // from a missing key.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::IS_SHOW_INK_GUIDE, 7), 0);
}

TEST_F(UserStrategyTest, NonThreeStarPassedLevelReports) {
    StartWithPassed(6, 6);
    CPlayerPrefs::SetInt("level_star5", 2);
    CPlayerPrefs::SetInt("level_star6", 1);
    // Drops reports made during the setup, so that the list holds only those of the calls below.
    platform->none3Star.clear();
    // A three-star win refreshes from the list: the latest passed level below three stars that is
    // not the current one.
    UserStrategy::RecordNone3StarPassedLevel(false, 3);
    GameRecord::SetCurrentLevel(4);
    // A win with one star at level 4 still reports 6, the later level below three stars. At level
    // 7, beyond the last passed one, a two-star win reports 7 itself.
    UserStrategy::RecordNone3StarPassedLevel(false, 1);
    GameRecord::SetCurrentLevel(7);
    UserStrategy::RecordNone3StarPassedLevel(false, 2);
    EXPECT_EQ(platform->none3Star, (std::vector<int>{5, 6, 7}));
}

TEST_F(UserStrategyTest, FailuresAreReportedOnlyBeforeTheLevelIsPassed) {
    StartWithPassed(3, 3);
    // Level 3 is already passed, so this call reports nothing; the single report expected below
    // belongs to level 4, which is not passed yet.
    UserStrategy::RecordCurLevelFailureTimes(true);
    GameRecord::SetCurrentLevel(4);
    UserStrategy::RecordCurLevelFailureTimes(false);
    EXPECT_EQ(platform->failureTimesCalls, 1);
}

}  // namespace
}  // namespace tamblin
