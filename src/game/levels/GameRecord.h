#pragma once
// The player's progress: passed and available level orders over all levels and per difficulty,
// stars, the current level, the per-level best results of "lvlRrd.dat", and what a win unlocks.
// Class-wide; built on first use.

#include <string>
#include <vector>

#include "game/levels/ChapterInfo.h"
#include "game/levels/DifficulityType.h"
#include "game/levels/GameLevelRecord.h"
#include "game/levels/GameLevelRecordDataFormat.h"
#include "game/levels/LevelCellInfo.h"

namespace tamblin {

class GameRecord {
public:
    GameRecord() = delete;

    static constexpr int UnlockNormalDifficulityLevel = 20;
    static constexpr int UnlockHardDifficulityLevel = 80;
    static constexpr int EasyLevelMaxOrder = 50;
    static constexpr int NormalLevelMaxOrder = 110;
    static constexpr const char* LevelRecordFileName = "lvlRrd.dat";

    // For tests: drops the class state; the next use runs the start-up again.
    static void ResetForTests();

    // Current level.
    static DifficulityType CurrentDifficulity();
    static void SetCurrentDifficulity(DifficulityType difficulity);
    static int CurrentLevel();
    static int CurrentChapterOrdinal();
    static void SetCurrentChapterOrdinal(int chapterOrdinal);
    static int CurrentLevelOrdinal();
    static void SetCurrentLevelOrdinal(int levelOrdinal);
    static int ContinueRetryCount();
    static void SetContinueRetryCount(int count);
    static int CurrentLevelFailCount();
    // Sets the current level and derives its difficulty, chapter ordinal and level ordinal.
    static void SetCurrentLevel(int level);
    // Stores the current level and the all-difficulty record, then flushes the store.
    static void Save();
    static int MaxLevelCount();
    static int MaxChapter();

    // Progress.
    static void Win(int level);
    static bool IsPassed(int order);
    static bool IsAvailble(int order);
    static int GetMaxPassedLevelOrder();
    static int GetMaxAvailbleLevelOrder();
    static int GetEasyMaxPassedLevelOrder();
    static int GetNoramlMaxPassedLevelOrder();
    static int GetHardMaxPassedLevelOrder();
    static int GetEasyMaxAvailableOrder();
    static int GetNoramlMaxAvailableLevelOrder();
    static int GetHardMaxAvailableLevelOrder();
    static int GetEasyPassedCount();
    static int GetNormalPassedCount();
    static int GetHardPassedCount();
    // The level order a difficulty's list points at: one past its highest passed order.
    static int GetMaxPassedByDiddiculity(DifficulityType difficulityType);
    static bool IsDifficulityUnlocked(DifficulityType difficulityType);
    // false, changing nothing, when the order lies outside that record's range.
    static bool TryAddAvailableLevelOrder(DifficulityType difficulity, int levelOrder);
    // The highest level order the collected stars open: the start (or last) order of the chapter
    // whose star band holds them, 170 when no band does.
    static int CheckForUnlockingAvailableLevels(bool useStartLevelOrder);
    static GameLevelRecord& GetCurrentLevelRecord();
    // nullptr for None.
    static GameLevelRecord* GetLevelRecordWithDifficulity(DifficulityType difficulity);

    // Stars.
    static int GetStarsInLevel(int levelOrdinal, int defaultValue);
    static void SetStarsInLevel(int levelOrdinal, int stars);
    static int GetStarsBetweenLevels(int fromLevelOrdinal, int toLevelOrdinal);
    static int GetStarsCollected();
    static const ChapterInfo* GetFirstLockedChapterInfo();

    // Level lists.
    static std::vector<LevelCellInfo> GetLevelInfosInChapter(int chapterOrdinal);
    static std::vector<LevelCellInfo> GetLevelInfosInChapter(int chapterOrdinal, const ChapterInfo& chapterInfo);
    static std::vector<LevelCellInfo> GetLevelInfosBetween(int startLevelOrdinal, int lastLevelOrdinal);
    static std::vector<LevelCellInfo> GetAllLevelInfos();

    // Catalogue forwards.
    static int GetRealLevelId(int order);
    static int GetOrderById(int levelId);
    static int GetDisplayLevel(int level) { return level; }
    // "L{order:D3}_{id:D3}", the level's name in analytics.
    static std::string GetLevelName(int order);

    // Counters.
    static void RecordFailLevel(int level);
    static void ResetFailLevelCount();

    // Result records.
    static GameLevelRecordDataFormat& LevelRecordDataFormat();
    static void SaveLevelRecords();
    static void LoadLevelRecord(GameLevelRecord& levelRecord);
    static void SaveLevelRecord(const GameLevelRecord& levelRecord, bool autoSave);
};

}  // namespace tamblin
