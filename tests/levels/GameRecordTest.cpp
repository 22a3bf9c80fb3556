/*
 * Checks how level progress is loaded, migrated, repaired, extended by wins and reported to the
 * platform. Many tests first write preferences as an earlier run would have left them, then call
 * UseCatalogue, which sets the chapters and brings the record up, and read the outcome through
 * GameRecord. Stored level lists must therefore be in place before UseCatalogue, while stars can
 * still be changed after it. GameRecord is shared static state, so loops over stored data call
 * Restart and clear the preferences for each case. The usual catalogue has 17 chapters of ten
 * levels, orders 1 to 170.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

using nlohmann::json;

// Both ends are included; a `from` above `to` gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> orders;
    for (int order = from; order <= to; ++order) orders.push_back(order);
    return orders;
}

// Returns a copy, so a list taken before a win stays as it was. A record without an item reads as
// empty. Not for DifficulityType::None, which has no record to dereference.
std::vector<int> Available(DifficulityType d) {
    const auto& item = GameRecord::GetLevelRecordWithDifficulity(d)->Item;
    return item ? item->availbleLevelOrders : std::vector<int>();
}

std::vector<int> Passed(DifficulityType d) {
    const auto& item = GameRecord::GetLevelRecordWithDifficulity(d)->Item;
    return item ? item->passedLevelOrders : std::vector<int>();
}

// Orders in `after` and not in `before`.
std::vector<int> Added(const std::vector<int>& before, const std::vector<int>& after) {
    // set_difference needs both lists in ascending order. {1, 2} and {1, 2, 3} give {3}; an order
    // that disappeared would not show up.
    std::vector<int> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

// Stars for orders 1.. in turn, as a store from earlier play holds them.
void StoreStars(const std::vector<int>& stars) {
    // Keys count from 1, so the first entry goes to level_star1.
    for (size_t i = 0; i < stars.size(); ++i) CPlayerPrefs::SetInt("level_star" + std::to_string(i + 1), stars[i]);
}

class GameRecordTest : public ProgressFixture {};

TEST_F(GameRecordTest, FirstLaunchOnANewDeviceOpensLevelOne) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    EXPECT_EQ(Available(DifficulityType::All), std::vector<int>{1});
    EXPECT_TRUE(Passed(DifficulityType::All).empty());
    EXPECT_EQ(GameRecord::CurrentLevel(), 1);
    EXPECT_EQ(GameRecord::CurrentDifficulity(), DifficulityType::All);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::USER_CONFIG_UPDATED, false));
    // The text is compared exactly, so key order and the spelling availbleLevelOrders belong to
    // the stored format; renaming the key would make existing records unreadable.
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::USER_ALL_LEVEL, ""), R"({"passedLevelOrders":[],"availbleLevelOrders":[1]})");
    EXPECT_EQ(platform->maxLevelCount, 170);
    EXPECT_TRUE(GameRecord::LevelRecordDataFormat().recordItems->empty());
    EXPECT_EQ(GameRecord::LevelRecordDataFormat().version, 1);
}

TEST_F(GameRecordTest, MigratesFromLevelStarKeys) {
    struct Case { int storedCurrent; int current; };
    for (Case c : {Case{25, 20}, Case{7, 7}}) {
        Restart();
        CPlayerPrefs::DeleteAll();
        // Earlier launches without the USER_CONFIG_UPDATED mark make this a device that has played
        // before but has no level record yet, unlike the new device above.
        CPlayerPrefs::SetInt(PrefKeys::PREF_KEY_LAUNCH_COUNT, 3);
        // Six threes and six twos make 30 stars. Chapters open every 20 stars, so chapter 2 is
        // open and chapter 3, at 40, is not: orders 1 to 20. A stored current level of 25
        // therefore comes back as 20, while 7 is kept.
        StoreStars({3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2});
        CPlayerPrefs::SetInt(PrefKeys::USER_MAX_PASSED_LEVEL, 12);
        CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, c.storedCurrent);
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));

        ASSERT_EQ(GameRecord::GetStarsCollected(), 30);
        EXPECT_EQ(Passed(DifficulityType::All), Range(1, 12));
        EXPECT_EQ(Available(DifficulityType::All), Range(1, 20));
        EXPECT_EQ(Passed(DifficulityType::Easy), Range(1, 12));
        EXPECT_EQ(Available(DifficulityType::Easy), Range(1, 20));
        EXPECT_EQ(GameRecord::CurrentLevel(), c.current);
        EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::USER_CONFIG_UPDATED, false));
    }
}

TEST_F(GameRecordTest, StoredRecordIsReadAndTheDifficultiesDerivedFromIt) {
    CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
    // The lists are out of order and hold 2 twice; reading sorts them and drops the repeat. Easy
    // takes orders up to 50 and Normal starts at 51, which is why 51 alone ends up in Normal.
    CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, R"({"availbleLevelOrders":[21,1,2,20,51,2],"passedLevelOrders":[20,1,2]})");
    CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, 21);
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    EXPECT_EQ(Available(DifficulityType::All), (std::vector<int>{1, 2, 20, 21, 51}));
    EXPECT_EQ(Passed(DifficulityType::Easy), (std::vector<int>{1, 2, 20}));
    EXPECT_EQ(Available(DifficulityType::Normal), std::vector<int>{51});
    EXPECT_EQ(GameRecord::CurrentLevel(), 21);
    // With ten levels to a chapter, order 21 is the first level of chapter 3.
    EXPECT_EQ(GameRecord::CurrentChapterOrdinal(), 3);
    EXPECT_EQ(GameRecord::CurrentLevelOrdinal(), 1);
}

TEST_F(GameRecordTest, AStoredRecordWithoutLevelOneOpensItAndKeepsTheCurrentLevelInTheCatalogue) {
    struct Case { const char* stored; int storedCurrent; std::vector<int> available; int current; };
    // Order 1 is added to each record. A current level that is open stays (5); one that is not
    // moves to an open level, so 9 becomes 3 and 300 becomes 1.
    for (const Case& c : {Case{R"({"availbleLevelOrders":[5]})", 5, {1, 5}, 5},
                          Case{R"({"availbleLevelOrders":[500]})", 300, {1}, 1},  // no level has order 500
                          Case{R"({"availbleLevelOrders":[2,3]})", 9, {1, 2, 3}, 3}}) {
        // Without a new run and an empty store, the case would start from what the one before it
        // left behind.
        Restart();
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
        CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, c.stored);
        CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, c.storedCurrent);
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));

        EXPECT_EQ(Available(DifficulityType::All), c.available) << c.stored;
        EXPECT_TRUE(GameRecord::IsAvailble(1)) << c.stored;
        EXPECT_EQ(Available(DifficulityType::Easy).front(), 1) << c.stored;
        EXPECT_EQ(GameRecord::CurrentLevel(), c.current) << c.stored;
        // The corrected current level is also written back to the store, not just held in memory.
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_CURRENT_LEVEL, 0), c.current) << c.stored;
    }
}

TEST_F(GameRecordTest, UnreadableStoredRecordIsRebuiltFromTheStars) {
    // In turn: no stored text, broken JSON, an array where an object belongs, an object without
    // the lists, passed levels with none available, and valid but deeply nested arrays.
    for (std::string stored : {std::string(), std::string("{broken"), std::string("[1, 2]"), std::string("{}"),
                               std::string(R"({"passedLevelOrders":[1],"availbleLevelOrders":[]})"),
                               std::string(80, '[') + std::string(80, ']')}) {
        Restart();
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
        if (!stored.empty()) CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, stored);
        CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, 0);
        StoreStars({3, 2, 1});
        CPlayerPrefs::SetInt(PrefKeys::USER_MAX_PASSED_LEVEL, 3);
        // The capture has to exist before UseCatalogue, which reads the record and logs the
        // rebuild.
        engine::LogCapture log;
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));

        EXPECT_EQ(Passed(DifficulityType::All), Range(1, 3)) << stored;
        EXPECT_TRUE(GameRecord::IsAvailble(1)) << stored;
        // 3 + 2 + 1 = 6 stars are short of the 20 for chapter 2, so only the first ten orders
        // open.
        EXPECT_EQ(Available(DifficulityType::All), Range(1, 10)) << stored;
        EXPECT_EQ(GameRecord::CurrentLevel(), 1) << stored;
        // One line per rebuild: neither silent nor repeated.
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const std::string& line) { return line.find("rebuilt") != std::string::npos; }),
                  1)
            << stored;
        // The rebuilt record has replaced the unreadable text, so the next start can read it
        // normally.
        EXPECT_EQ(GameLevelRecord::ItemFromJson(CPlayerPrefs::GetString(PrefKeys::USER_ALL_LEVEL, ""))->passedLevelOrders,
                  Range(1, 3))
            << stored;
    }
}

// A damaged store may hold any number of orders, of any value: those no level has are dropped
// with one line, in one pass however many there are, and the rest is read as usual.
TEST_F(GameRecordTest, StoredOrdersOutsideTheLevelsAreIgnoredOnce) {
    json passed = json::array();
    json available = json::array();
    // The passed list repeats 1 to 19 over and over. In the available list even steps repeat 1 to
    // 21, while odd steps give 172 and up, past the last level.
    for (int i = 0; i < 100000; ++i) {
        passed.push_back(1 + i % 19);
        available.push_back(i % 2 == 0 ? 1 + (i / 2) % 21 : 171 + i);
    }
    // Zero, a negative, the largest int and two values far beyond the int range; narrowing these
    // before the range check could turn them into orders that look valid.
    for (json extreme : {json(0), json(-5), json(2147483647), json(1e12), json(-1e12)}) {
        passed.push_back(extreme);
        available.push_back(extreme);
    }
    CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
    CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, json{{"passedLevelOrders", passed}, {"availbleLevelOrders", available}}.dump());
    engine::LogCapture log;
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));

    EXPECT_EQ(Passed(DifficulityType::All), Range(1, 19));
    EXPECT_EQ(Available(DifficulityType::All), Range(1, 21));
    // This is one more than the highest passed order: 19 gives 20.
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::All), 20);
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Easy), 20);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("outside 1 to 170 ignored") != std::string::npos; }),
              1);
    // The store now holds the short lists, so the dropped orders do not come back at the next
    // start. Parsed JSON is compared here, so key order plays no part.
    const json stored = {{"passedLevelOrders", Range(1, 19)}, {"availbleLevelOrders", Range(1, 21)}};
    EXPECT_EQ(json::parse(CPlayerPrefs::GetString(PrefKeys::USER_ALL_LEVEL, "")), stored);
}

TEST_F(GameRecordTest, StoredStarsReadAsZeroToThree) {
    // Values are limited when read: 99 and the largest int count as 3 and -1 as 0, which makes the
    // total 3 + 0 + 2 + 3 = 8. Adding the raw values would overflow an int.
    StoreStars({99, -1, 2, 2147483647});
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    EXPECT_EQ(GameRecord::GetStarsInLevel(1, 0), 3);
    EXPECT_EQ(GameRecord::GetStarsInLevel(2, 0), 0);
    EXPECT_EQ(GameRecord::GetStarsInLevel(3, 0), 2);
    EXPECT_EQ(GameRecord::GetStarsCollected(), 8);
}

TEST_F(GameRecordTest, DifficultyModeWinsOpenTheNextLevelAndTheNextDifficulty) {
    platform->switches["difficulty"] = true;
    struct Case {
        int level;
        std::vector<int> all, easy, normal, hard;  // newly available
    };
    // Winning 20 opens 21 in Easy and also 51, the start of Normal; winning 80 does the same with
    // 81 and 111 for Hard. After 50, the last of Easy, 51 opens in the All list but not in
    // Normal's. 170 is the last level and opens nothing.
    for (const Case& c : {Case{20, {21, 51}, {21}, {51}, {}}, Case{50, {51}, {}, {}, {}},
                          Case{80, {81, 111}, {}, {81}, {111}}, Case{170, {}, {}, {}, {}}}) {
        Restart();
        CPlayerPrefs::DeleteAll();
        UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
        // In this mode the current difficulty follows the current level, so the level is set
        // before the win.
        GameRecord::SetCurrentLevel(c.level);
        // Taken before the win so that Added shows only what the win itself opened.
        auto all = Available(DifficulityType::All), easy = Available(DifficulityType::Easy);
        auto normal = Available(DifficulityType::Normal), hard = Available(DifficulityType::Hard);
        GameRecord::Win(c.level);
        EXPECT_EQ(Added(all, Available(DifficulityType::All)), c.all) << c.level;
        EXPECT_EQ(Added(easy, Available(DifficulityType::Easy)), c.easy) << c.level;
        EXPECT_EQ(Added(normal, Available(DifficulityType::Normal)), c.normal) << c.level;
        EXPECT_EQ(Added(hard, Available(DifficulityType::Hard)), c.hard) << c.level;
        EXPECT_TRUE(GameRecord::IsPassed(c.level));
    }
}

TEST_F(GameRecordTest, ChapterModeOpensOnlyChaptersTheStarsReached) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 30)));
    // Chapter 2 needs 30 stars, so at 25 even winning level 10, the last of chapter 1, does not
    // open 11.
    StoreStars({3, 3, 3, 3, 3, 3, 3, 2, 1, 1});  // 25
    for (int level = 1; level <= 9; ++level) GameRecord::Win(level);
    GameRecord::Win(10);
    EXPECT_EQ(Available(DifficulityType::All), Range(1, 10));

    StoreStars({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});  // 30 opens chapter 2
    // Replaying an old level is enough: the win looks at the stars again and opens 11, the first
    // level of chapter 2.
    GameRecord::Win(4);
    EXPECT_EQ(Available(DifficulityType::All), Range(1, 11));

    for (int order = 1; order <= 160; ++order) GameRecord::SetStarsInLevel(order, 3);  // the last threshold, 480
    GameRecord::Win(11);
    // Level 12 follows from winning 11. Of the later chapters the stars now reach, the win adds
    // order 170 alone.
    EXPECT_EQ(Added(Range(1, 11), Available(DifficulityType::All)), (std::vector<int>{12, 170}));

    auto before = Available(DifficulityType::All);
    // There is no level after 170, so the list must stay as it is.
    GameRecord::Win(170);
    EXPECT_EQ(Available(DifficulityType::All), before);
}

TEST_F(GameRecordTest, FirstWinBeyondTheHighestPassedLevelIsReported) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    GameRecord::Win(1);
    GameRecord::Win(2);
    // Level 1 is below the highest passed level by now, so this win is not reported and does not
    // reset the retry count again: two of each for three wins.
    GameRecord::Win(1);
    EXPECT_EQ(platform->maxPassed, (std::vector<int>{1, 2}));
    EXPECT_EQ(platform->resetRetryCalls, 2);
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::USER_ALL_LEVEL, ""),
              R"({"passedLevelOrders":[1,2],"availbleLevelOrders":[1,2,3]})");
}

TEST_F(GameRecordTest, DifficultyUnlocking) {
    platform->switches["difficulty"] = true;
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // Starts from level 1 on each call. Winning a level again adds no second entry, so the repeats
    // do not disturb the counts below.
    auto winUpTo = [](int last) {
        for (int level = 1; level <= last; ++level) {
            GameRecord::SetCurrentLevel(level);
            GameRecord::Win(level);
        }
    };
    // With nothing passed yet, the result is the first order of the difficulty: 111 for Hard and
    // 51 for Normal.
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Hard), 111);
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Normal), 51);
    winUpTo(19);
    // The limit is exact: 19 wins leave Normal locked and the twentieth opens it. Hard opens once
    // level 80, the thirtieth of Normal, is won.
    EXPECT_FALSE(GameRecord::IsDifficulityUnlocked(DifficulityType::Normal));
    winUpTo(20);
    EXPECT_TRUE(GameRecord::IsDifficulityUnlocked(DifficulityType::Normal));
    EXPECT_FALSE(GameRecord::IsDifficulityUnlocked(DifficulityType::Hard));
    // Easy is not reported as unlocked even though its levels can be played, so this call does not
    // tell whether Easy is open.
    EXPECT_FALSE(GameRecord::IsDifficulityUnlocked(DifficulityType::Easy));
    winUpTo(80);
    EXPECT_TRUE(GameRecord::IsDifficulityUnlocked(DifficulityType::Hard));
    // All 50 Easy levels are passed, so the result, 51, lies one past the end of Easy and is not
    // an Easy level.
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Easy), 51);
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Normal), 81);
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::Hard), 111);
    EXPECT_EQ(GameRecord::GetMaxPassedByDiddiculity(DifficulityType::All), 81);
    // The 80 wins split at the border: 1 to 50 are Easy, 51 to 80 are Normal.
    EXPECT_EQ(GameRecord::GetEasyPassedCount(), 50);
    EXPECT_EQ(GameRecord::GetNormalPassedCount(), 30);
}

TEST_F(GameRecordTest, CurrentLevelDifficultyFollowsTheMode) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    struct Case { bool difficultyMode; int level; DifficulityType difficulity; };
    // Outside difficulty mode the level does not matter. Within it, 50 and 51 lie on either side
    // of the Easy and Normal border, 111 is the first of Hard, and 171, past the last level, still
    // counts as Hard.
    for (Case c : {Case{false, 60, DifficulityType::All}, Case{true, 50, DifficulityType::Easy},
                   Case{true, 51, DifficulityType::Normal}, Case{true, 111, DifficulityType::Hard},
                   Case{true, 171, DifficulityType::Hard}}) {
        platform->switches["difficulty"] = c.difficultyMode;
        GameRecord::SetCurrentLevel(c.level);
        EXPECT_EQ(GameRecord::CurrentDifficulity(), c.difficulity) << c.level;
    }
    // The current level is still 171, which the catalogue does not have, so both ordinals fall
    // back to 1.
    EXPECT_EQ(GameRecord::CurrentChapterOrdinal(), 1);
    EXPECT_EQ(GameRecord::CurrentLevelOrdinal(), 1);
}

TEST_F(GameRecordTest, TryAddAvailableLevelOrderKeepsToTheRecordsRange) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // Normal runs from 51 to 110: 50 is refused and 110, its last order, is taken. None has no
    // record at all, so adding to it fails instead of dereferencing null.
    EXPECT_FALSE(GameRecord::TryAddAvailableLevelOrder(DifficulityType::Normal, 50));
    EXPECT_TRUE(GameRecord::TryAddAvailableLevelOrder(DifficulityType::Normal, 110));
    EXPECT_FALSE(GameRecord::TryAddAvailableLevelOrder(DifficulityType::None, 1));
    EXPECT_EQ(GameRecord::GetLevelRecordWithDifficulity(DifficulityType::None), nullptr);
    EXPECT_EQ(Available(DifficulityType::Normal), std::vector<int>{110});
}

TEST_F(GameRecordTest, ConsecutiveStartsOfOneLevel) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // The count grows only when the level being started is also the last one played. Starting 5
    // after 4 gives 1, and with lastPlayLevel at 5 the next starts give 2 and 3.
    Reg::lastPlayLevel = 4;
    std::vector<int> counts;
    for (int start = 0; start < 3; ++start) {
        GameRecord::RecordFailLevel(5);
        counts.push_back(GameRecord::CurrentLevelFailCount());
        // Set after the call, because setting it first would make the first start look like a
        // repeat.
        Reg::lastPlayLevel = 5;
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    // The last level played is 5, so starting 6 begins a new count at 1.
    GameRecord::RecordFailLevel(6);
    EXPECT_EQ(GameRecord::CurrentLevelFailCount(), 1);
    GameRecord::ResetFailLevelCount();
    EXPECT_EQ(GameRecord::CurrentLevelFailCount(), 0);
}

TEST_F(GameRecordTest, LevelNames) {
    // These are 1234 ids, one for each order, all above 1000 so that the two small ones set below
    // are not repeated. Index 6 is order 7 and index 1233 is order 1234.
    std::vector<int> ids = Range(1001, 2234);
    ids[6] = 12;
    ids[1233] = 5;
    UseCatalogue(json{{"chapters", {{{"levels", ids}}}}});
    // A name is the order and then the level id, each padded to at least three digits; 1234 is
    // longer and stays whole.
    EXPECT_EQ(GameRecord::GetLevelName(7), "L007_012");
    EXPECT_EQ(GameRecord::GetLevelName(1234), "L1234_005");
    // No level has order -5, so the id part falls back to 001, and the sign does not count towards
    // the three digits.
    EXPECT_EQ(GameRecord::GetLevelName(-5), "L-005_001") << "padded as the platform's names are, sign first";
}

TEST_F(GameRecordTest, StarsAreKeptPerLevelOrder) {
    UseCatalogue(ChapterCatalogue({10, 10}, {0, 5}));
    EXPECT_EQ(GameRecord::GetStarsInLevel(3, 0), 0);
    // Nothing is stored for level 3 yet, so the caller's default comes back unchanged; the limit
    // of three applies to stored stars, not to the default.
    EXPECT_EQ(GameRecord::GetStarsInLevel(3, 7), 7);
    GameRecord::SetStarsInLevel(3, 2);
    GameRecord::SetStarsInLevel(12, 3);
    EXPECT_EQ(CPlayerPrefs::GetInt("level_star3", 0), 2);
    EXPECT_EQ(GameRecord::GetStarsBetweenLevels(1, 10), 2);
    // A range whose end lies before its start has no levels and so no stars.
    EXPECT_EQ(GameRecord::GetStarsBetweenLevels(4, 3), 0);
    EXPECT_EQ(GameRecord::GetStarsCollected(), 5);
    // 2 + 3 = 5 stars exactly meet chapter 2's threshold. Meeting it is enough, so no chapter is
    // locked and there is none to return.
    EXPECT_EQ(GameRecord::GetFirstLockedChapterInfo(), nullptr);
}

TEST_F(GameRecordTest, ChaptersShowTheirProgress) {
    UseCatalogue(ChapterCatalogue({3, 3}, {0, 100}));
    // Stars are stored separately because Win takes only the level. 3 + 1 + 2 = 6 of the 9 that
    // three levels can give, far from the 100 chapter 2 asks for.
    StoreStars({3, 1, 2});
    for (int level = 1; level <= 3; ++level) GameRecord::Win(level);
    const ChapterInfo* first = LevelManager::Instance().GetChapterByIndex(1);
    const ChapterInfo* second = LevelManager::Instance().GetChapterByIndex(2);
    EXPECT_EQ(first->OwnedStars(), 6);
    EXPECT_EQ(first->TotalStars(), 9);
    EXPECT_TRUE(first->IsPassed());
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_EQ(second->StartLevelID(), 4);
    EXPECT_EQ(second->LastLevelID(), 6);
    EXPECT_EQ(GameRecord::GetFirstLockedChapterInfo(), second);
}

TEST_F(GameRecordTest, LevelListCells) {
    // 18 chapters make 180 levels, ten more than the 170 that the full list below stops at.
    UseCatalogue(ChapterCatalogue(std::vector<int>(18, 10), Thresholds(18, 1)));
    StoreStars({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});  // opens chapter 3's first level too
    GameRecord::Win(11);
    std::vector<LevelCellInfo> chapter = GameRecord::GetLevelInfosInChapter(2);
    ASSERT_EQ(chapter.size(), 10u);
    EXPECT_EQ(chapter[0].ChapterOrdinal, 2);
    EXPECT_EQ(chapter[0].LevelOrdinal, 1);
    EXPECT_EQ(chapter[0].Level, 11);
    EXPECT_EQ(chapter[0].Star, 2);
    EXPECT_TRUE(chapter[0].IsPassed());
    // Winning 11 opened 12, the second cell, but not 13. Chapter 19 does not exist and gives an
    // empty list.
    EXPECT_FALSE(chapter[1].IsLocked());
    EXPECT_TRUE(chapter[2].IsLocked());
    EXPECT_TRUE(GameRecord::GetLevelInfosInChapter(19).empty());

    std::vector<LevelCellInfo> range = GameRecord::GetLevelInfosBetween(5, 7);
    ASSERT_EQ(range.size(), 3u);
    // A plain range belongs to no chapter, so the chapter is -1 and cells are numbered from the
    // start of the range: level 7 is the third of 5 to 7.
    EXPECT_EQ(range[2].ChapterOrdinal, -1);
    EXPECT_EQ(range[2].LevelOrdinal, 3);
    EXPECT_EQ(range[2].Level, 7);

    std::vector<LevelCellInfo> all = GameRecord::GetAllLevelInfos();
    ASSERT_EQ(all.size(), 170u);
    EXPECT_EQ(all.back().Level, 170);
    EXPECT_EQ(all.back().ChapterOrdinal, 17);
}

TEST_F(GameRecordTest, StartUpReportsTheLatestPassedLevelBelowThreeStars) {
    CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
    CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, R"({"passedLevelOrders":[1,2,3,4],"availbleLevelOrders":[1,2,3,4,5]})");
    CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, 4);
    // Levels 2 and 4 are both passed with fewer than three stars. Level 4 is the current level
    // here, and the one reported is 2.
    StoreStars({3, 2, 3, 1});
    // The report is made while the record comes up, so the lists, the current level and the stars
    // all have to be stored before this call.
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 0)));
    EXPECT_EQ(platform->none3Star, std::vector<int>{2});
}

TEST_F(GameRecordTest, BestResultsAddInPlaceAndSurviveARestart) {
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    GameLevelRecordDataFormat& records = GameRecord::LevelRecordDataFormat();
    records.AddItem(GameLevelRecordItem{7, 1, 2, 3.5f, 10.f});
    records.AddItem(GameLevelRecordItem{9, 2, 1, 1.f, 4.f});
    // A second result for level 7 replaces the first where it stands, so the list keeps two
    // entries and level 7 stays ahead of 9.
    records.AddItem(GameLevelRecordItem{7, 3, 1, 2.f, 8.f});
    ASSERT_EQ(records.recordItems->size(), 2u);
    EXPECT_EQ((*records.recordItems)[0].levelID, 7);
    EXPECT_EQ((*records.recordItems)[0].stars, 3);
    EXPECT_EQ((*records.recordItems)[1].levelID, 9);
    // Must come before Restart, as the new run knows only what is in the store.
    GameRecord::SaveLevelRecords();

    Restart();
    UseCatalogue(ChapterCatalogue(std::vector<int>(17, 10), Thresholds(17, 20)));
    // Looked up afresh rather than through `records`, which was taken in the run before. The
    // length of 2 shows that the later result was the one saved.
    const GameLevelRecordItem* seven = GameRecord::LevelRecordDataFormat().GetItemByID(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->stars, 3);
    EXPECT_FLOAT_EQ(seven->lineLength, 2.f);
    EXPECT_EQ(GameRecord::LevelRecordDataFormat().GetItemByID(8), nullptr);
}

}  // namespace
}  // namespace tamblin
