/*
 * Keeps the player's progress in one State that the first call to S() creates and fills. The
 * start-up reads the all-difficulty record from the preferences, or rebuilds it from the level
 * stars, and derives the Easy, Normal and Hard records from it. Queries then read these records,
 * while Win extends them and calls Save, which stores the current level and the all-difficulty
 * record. The per-level results travel separately, through the cache file that SaveLevelRecords
 * writes. References handed out point into the State and end with it.
 */
#include "game/levels/GameRecord.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>


#include "engine/log/Log.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/CacheUtil.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/LevelManager.h"
#include "game/shell/IPlatformAPI.h"
#include "game/shell/LevelName.h"

namespace tamblin {

namespace {

struct State {
    DifficulityType currentDifficulity = DifficulityType::None;
    int currentLevel = 1;
    int currentChapterOrdinal = 1;
    int currentLevelOrdinal = 1;
    int continueRetryCount = 0;
    int currentLevelFailCount = 0;
    GameLevelRecordDataFormat levelRecordDataFormat;
    // Map nodes do not move on insertion, so references to one record stay valid while others are
    // added.
    std::map<DifficulityType, GameLevelRecord> levelRecordDict;
};

// Null until S() first runs, and again after ResetForTests.
std::unique_ptr<State> g_state;
State& S();

// Throws for None, which has no entry; GetLevelRecordWithDifficulity is the variant that gives
// null instead.
GameLevelRecord& Record(DifficulityType difficulity) { return S().levelRecordDict.at(difficulity); }

std::string LevelStarKey(int levelOrder) { return std::string(PrefKeys::PREF_KEY_LEVEL_STAR) + std::to_string(levelOrder); }

// Files one passed order under the difficulty whose range holds it and replays the unlock that
// pass brings. Orders outside the three ranges are ignored.
void InitDifficulityPassedOrders(int levelOrder) {
    GameLevelRecord& easy = Record(DifficulityType::Easy);
    GameLevelRecord& normal = Record(DifficulityType::Normal);
    GameLevelRecord& hard = Record(DifficulityType::Hard);
    GameLevelRecord& all = Record(DifficulityType::All);
    if (easy.IsInRange(levelOrder)) {
        easy.AddPassedLevelOrder(levelOrder);
        // Just this exact order opens the next difficulty: 20 opens Normal's first level, 19 or 21
        // does not. The new order goes into All as well, because All is the record that Save
        // writes.
        if (levelOrder == easy.UnlockNextDifficulityLevel) {
            normal.AddAvailbleOrder(normal.StartLevelOrder);
            all.AddAvailbleOrder(normal.StartLevelOrder);
        }
    } else if (normal.IsInRange(levelOrder)) {
        normal.AddPassedLevelOrder(levelOrder);
        if (levelOrder == normal.UnlockNextDifficulityLevel) {
            hard.AddAvailbleOrder(hard.StartLevelOrder);
            all.AddAvailbleOrder(hard.StartLevelOrder);
        }
    } else if (hard.IsInRange(levelOrder)) {
        hard.AddPassedLevelOrder(levelOrder);
    }
}

void InitDifficulityAvailableOrders(int levelOrder) {
    for (DifficulityType d : {DifficulityType::Easy, DifficulityType::Normal, DifficulityType::Hard}) {
        // The three ranges do not overlap, so the first match is the sole one.
        if (Record(d).IsInRange(levelOrder)) {
            Record(d).AddAvailbleOrder(levelOrder);
            return;
        }
    }
}

// Builds the all-difficulty record from the per-level star keys and the older layout's highest
// passed level, as a device that never had the record needs.
void BuildFromLevelStars() {
    GameLevelRecord& all = Record(DifficulityType::All);
    // Drops whatever a failed load left behind, so the result rests on the stars and the highest
    // passed level alone.
    all.Item.reset();
    const int count = all.MaxLevelCount;
    for (int order = 1; order <= count; ++order) {
        // One star is enough to count a level as passed.
        if (GameRecord::GetStarsInLevel(order, 0) > 0) {
            all.AddPassedLevelOrder(order);
            InitDifficulityPassedOrders(order);
        }
    }
    int maxPassed = CPlayerPrefs::GetIntInRange(PrefKeys::USER_MAX_PASSED_LEVEL, 0, 0, count);
    // The flag picks the first or the last level of the chapter that the collected stars reach.
    int unlockable = GameRecord::CheckForUnlockingAvailableLevels(UserStrategy::IsFirstLaunch());
    int lastAvailable = std::min(count, unlockable);
    // Progress already made outweighs the stars. With 30 unlockable and 45 passed, 30 < 46, so
    // everything up to the end of the chapter holding 46 opens; when no chapter holds that level,
    // the whole range does.
    if (unlockable < maxPassed + 1) {
        lastAvailable = count;
        if (const ChapterInfo* chapter = LevelManager::Instance().GetChapterInfoByLevel(maxPassed + 1)) {
            lastAvailable = std::min(count, chapter->LastLevelOrdinal);
        }
    }
    for (int order = 1; order <= lastAvailable; ++order) {
        all.AddAvailbleOrder(order);
        InitDifficulityAvailableOrders(order);
    }
    // Makes the next start read the stored record instead of coming here; StartUp's later call to
    // Save writes that record and flushes both.
    CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
}

// Needs all.Item to hold a value. StartUp makes sure of it by calling this only when the highest
// available order is above 0.
void DeriveFromStoredRecord() {
    GameLevelRecord& all = Record(DifficulityType::All);
    // Copies: deriving may add orders to All's own lists.
    std::vector<int> passed = all.Item->passedLevelOrders;
    std::vector<int> available = all.Item->availbleLevelOrders;
    for (int order : passed) InitDifficulityPassedOrders(order);
    for (int order : available) InitDifficulityAvailableOrders(order);
}

// Runs inside the first S() call. The four records must be in the map before anything else, since
// the helpers and GameRecord methods used below look them up through S().
void StartUp(State& state) {
    state.levelRecordDict.emplace(DifficulityType::All, GameLevelRecord(DifficulityType::All, 1, 170, PrefKeys::USER_ALL_LEVEL, GameLevelRecord::Never));
    state.levelRecordDict.emplace(DifficulityType::Easy, GameLevelRecord(DifficulityType::Easy, 1, GameRecord::EasyLevelMaxOrder, PrefKeys::USER_EASY_LEVEL, GameRecord::UnlockNormalDifficulityLevel));
    const GameLevelRecord& easy = state.levelRecordDict.at(DifficulityType::Easy);
    // Starting one past Easy's last order, and Hard one past Normal's, keeps the ranges adjacent
    // and free of overlap.
    state.levelRecordDict.emplace(DifficulityType::Normal, GameLevelRecord(DifficulityType::Normal, easy.LastLevelOrder + 1, 60, PrefKeys::USER_NORMAL_LEVEL, GameRecord::UnlockHardDifficulityLevel));
    const GameLevelRecord& normal = state.levelRecordDict.at(DifficulityType::Normal);
    state.levelRecordDict.emplace(DifficulityType::Hard, GameLevelRecord(DifficulityType::Hard, normal.LastLevelOrder + 1, 60, PrefKeys::USER_HARD_LEVEL, GameLevelRecord::Never));

    GameLevelRecord& all = state.levelRecordDict.at(DifficulityType::All);
    if (CPlayerPrefs::GetBool(PrefKeys::USER_CONFIG_UPDATED, false)) {
        GameRecord::LoadLevelRecord(all);
        // Covers an absent text, an unreadable one and a readable one with no available order in
        // range: each leaves the maximum at 0.
        if (all.MaxAvailbleLevelOrder() > 0) {
            DeriveFromStoredRecord();
        } else {
            // Without a readable record nothing would be playable: start over from the stars.
            engine::Log::Warning("Stored progress '{0}' unreadable, rebuilt from level stars", all.PrefKey);
            BuildFromLevelStars();
        }
    } else {
        BuildFromLevelStars();
    }
    // Level order 1 is always playable, whatever the store held.
    if (!all.IsAvailble(1)) {
        // Also guarantees that all.Item exists, which the loop below dereferences.
        all.AddAvailbleOrder(1);
        InitDifficulityAvailableOrders(1);
    }

    // The current level is an available one of the catalogue: orders past it name no level.
    int highest = 1;
    for (int order : all.Item->availbleLevelOrders) {
        if (all.IsInRange(order)) highest = std::max(highest, order);
    }
    // Limits the stored level to the range from 1 to the highest available order: with 30 as the
    // highest, a stored 40 becomes 30 and a stored 0 becomes 1.
    int current = std::min(highest, CPlayerPrefs::GetInt(PrefKeys::USER_CURRENT_LEVEL, 1));
    GameRecord::SetCurrentLevel(std::max(current, 1));
    // Writes back what the start-up rebuilt, dropped or unlocked, so the store agrees with memory.
    GameRecord::Save();

    std::optional<GameLevelRecordDataFormat> loaded = CacheUtil::Load<GameLevelRecordDataFormat>(GameRecord::LevelRecordFileName);
    state.levelRecordDataFormat = loaded ? std::move(*loaded) : GameLevelRecordDataFormat();
    // A file may hold a null list; from here on the list exists, even if empty.
    if (!state.levelRecordDataFormat.recordItems) state.levelRecordDataFormat.recordItems.emplace();

    if (Reg::PlatformAPI) Reg::PlatformAPI->RecordMaxLevelCount(all.MaxLevelCount);
    UserStrategy::UpdateNone3StarPassedLeve();
}

State& S() {
    // A nested call during the start-up finds the pointer set and gets the partly filled State,
    // instead of starting a second start-up without end.
    if (!g_state) {
        // Published before the start-up runs: the start-up itself asks the record questions.
        g_state = std::make_unique<State>();
        StartUp(*g_state);
    }
    return *g_state;
}

}  // namespace

// Stored preferences and the result file stay as they are; references obtained earlier must not be
// used afterwards.
void GameRecord::ResetForTests() { g_state.reset(); }

DifficulityType GameRecord::CurrentDifficulity() { return S().currentDifficulity; }
// Changes this field alone; the next SetCurrentLevel may replace it with the difficulty derived
// from the level.
void GameRecord::SetCurrentDifficulity(DifficulityType difficulity) { S().currentDifficulity = difficulity; }
int GameRecord::CurrentLevel() { return S().currentLevel; }
int GameRecord::CurrentChapterOrdinal() { return S().currentChapterOrdinal; }
void GameRecord::SetCurrentChapterOrdinal(int chapterOrdinal) { S().currentChapterOrdinal = chapterOrdinal; }
int GameRecord::CurrentLevelOrdinal() { return S().currentLevelOrdinal; }
void GameRecord::SetCurrentLevelOrdinal(int levelOrdinal) { S().currentLevelOrdinal = levelOrdinal; }
// Lives in memory only: Save does not write it, so a new State starts again at 0.
int GameRecord::ContinueRetryCount() { return S().continueRetryCount; }
void GameRecord::SetContinueRetryCount(int count) { S().continueRetryCount = count; }
int GameRecord::CurrentLevelFailCount() { return S().currentLevelFailCount; }

// Does not check that the level is available and stores nothing; callers that want it kept call
// Save afterwards.
void GameRecord::SetCurrentLevel(int level) {
    State& state = S();
    state.currentLevel = level;
    if (!UserStrategy::IsInDifficultyMode()) {
        state.currentDifficulity = DifficulityType::All;
    } else {
        // The search order has no effect on the result, as the ranges are disjoint. A level
        // outside all three keeps the previous difficulty.
        for (DifficulityType d : {DifficulityType::Hard, DifficulityType::Normal, DifficulityType::Easy}) {
            if (Record(d).IsInRange(level)) {
                state.currentDifficulity = d;
                break;
            }
        }
    }
    LevelManager::Instance().TryGetChapterAndLevelOrdinal(level, state.currentChapterOrdinal, state.currentLevelOrdinal);
}

void GameRecord::Save() {
    CPlayerPrefs::SetInt(PrefKeys::USER_CURRENT_LEVEL, S().currentLevel);
    // No flush here, because the one below covers the level and the record together.
    SaveLevelRecord(Record(DifficulityType::All), false);
    CPlayerPrefs::Save();
}

int GameRecord::MaxLevelCount() { return Record(DifficulityType::All).MaxLevelCount; }

int GameRecord::MaxChapter() { return LevelManager::Instance().MaxChapter(); }

// Records a win and opens what follows from it. Outside difficulty mode the unlocks depend on the
// stars in the store, so the level's new stars count only if SetStarsInLevel ran before this.
void GameRecord::Win(int level) {
    GameLevelRecord& all = Record(DifficulityType::All);
    // Both checks must come before the pass is added, or a first win would look like a repeat and
    // the new maximum would go unreported.
    if (!all.IsPassed(level)) {
        UserStrategy::ResetCurLevelRetryTimes();
        if (all.MaxPassedLevelOrder() < level && Reg::PlatformAPI) Reg::PlatformAPI->RecordMaxPassedLevel(level);
    }
    all.AddPassedLevelOrder(level);
    const int next = level + 1;
    const bool difficultyMode = UserStrategy::IsInDifficultyMode();
    if (difficultyMode) {
        // In difficulty mode the next level opens without regard to stars; past the last level the
        // range check rejects it.
        TryAddAvailableLevelOrder(DifficulityType::All, next);
    } else {
        // Say the stars reach a chapter of levels 21 to 40. Winning 10 opens 21 and 11, because 21
        // >= 11. Winning 25 fails that test but opens 26, because 40 >= 26. Winning 40 opens
        // nothing here, as 41 lies beyond both limits.
        int startLimit = CheckForUnlockingAvailableLevels(true);
        if (startLimit >= next) {
            // A newly reached star threshold opens the first level of its chapter too.
            if (!all.IsAvailble(startLimit)) TryAddAvailableLevelOrder(DifficulityType::All, startLimit);
            TryAddAvailableLevelOrder(DifficulityType::All, next);
        } else if (CheckForUnlockingAvailableLevels(false) >= next) {
            TryAddAvailableLevelOrder(DifficulityType::All, next);
        }
    }
    DifficulityType current = S().currentDifficulity;
    // The record is chosen by the current difficulty, not by the level's range, and adding a pass
    // checks no range, so SetCurrentLevel has to have matched the two. The next order is
    // range-checked: winning a difficulty's last level adds nothing to its available list.
    if (current == DifficulityType::Easy || current == DifficulityType::Normal || current == DifficulityType::Hard) {
        Record(current).AddPassedLevelOrder(level);
        TryAddAvailableLevelOrder(current, next);
    }
    // The first level of the next difficulty opens in addition to the next level: winning 20 opens
    // 21 and Normal's first level.
    if (difficultyMode) {
        if (level == UnlockHardDifficulityLevel) {
            GameLevelRecord& hard = Record(DifficulityType::Hard);
            all.AddAvailbleOrder(hard.StartLevelOrder);
            hard.AddAvailbleOrder(hard.StartLevelOrder);
        }
        if (level == UnlockNormalDifficulityLevel) {
            GameLevelRecord& normal = Record(DifficulityType::Normal);
            all.AddAvailbleOrder(normal.StartLevelOrder);
            normal.AddAvailbleOrder(normal.StartLevelOrder);
        }
    }
    Save();
}

bool GameRecord::IsPassed(int order) { return Record(DifficulityType::All).IsPassed(order); }
bool GameRecord::IsAvailble(int order) { return Record(DifficulityType::All).IsAvailble(order); }
int GameRecord::GetMaxPassedLevelOrder() { return Record(DifficulityType::All).MaxPassedLevelOrder(); }
int GameRecord::GetMaxAvailbleLevelOrder() { return Record(DifficulityType::All).MaxAvailbleLevelOrder(); }
// These read the separate difficulty records. Win adds a pass to them just for the current
// difficulty, so a win under All does not reach them.
int GameRecord::GetEasyMaxPassedLevelOrder() { return Record(DifficulityType::Easy).MaxPassedLevelOrder(); }
int GameRecord::GetNoramlMaxPassedLevelOrder() { return Record(DifficulityType::Normal).MaxPassedLevelOrder(); }
int GameRecord::GetHardMaxPassedLevelOrder() { return Record(DifficulityType::Hard).MaxPassedLevelOrder(); }
int GameRecord::GetEasyMaxAvailableOrder() { return Record(DifficulityType::Easy).MaxAvailbleLevelOrder(); }
int GameRecord::GetNoramlMaxAvailableLevelOrder() { return Record(DifficulityType::Normal).MaxAvailbleLevelOrder(); }
int GameRecord::GetHardMaxAvailableLevelOrder() { return Record(DifficulityType::Hard).MaxAvailbleLevelOrder(); }
int GameRecord::GetEasyPassedCount() { return Record(DifficulityType::Easy).PassedCount(); }
int GameRecord::GetNormalPassedCount() { return Record(DifficulityType::Normal).PassedCount(); }
int GameRecord::GetHardPassedCount() { return Record(DifficulityType::Hard).PassedCount(); }

int GameRecord::GetMaxPassedByDiddiculity(DifficulityType difficulityType) {
    const int last = MaxLevelCount();
    if (difficulityType == DifficulityType::Easy || difficulityType == DifficulityType::Normal ||
        difficulityType == DifficulityType::Hard) {
        const GameLevelRecord& record = Record(difficulityType);
        int highest = record.MaxPassedLevelOrder();
        // The cap is the last level of the whole game, not of the difficulty, so a finished Easy
        // points at Normal's first level. With nothing passed, the difficulty's own first level is
        // the answer.
        return highest > 0 ? std::min(highest + 1, last) : record.StartLevelOrder;
    }
    return std::min(GetMaxPassedLevelOrder() + 1, last);
}

// Compares the highest pass with the threshold, so passing 25 unlocks Normal even if 20 itself was
// never passed. Easy, All and None give false whatever the progress.
bool GameRecord::IsDifficulityUnlocked(DifficulityType difficulityType) {
    if (difficulityType == DifficulityType::Normal) {
        const GameLevelRecord& easy = Record(DifficulityType::Easy);
        return easy.MaxPassedLevelOrder() >= easy.UnlockNextDifficulityLevel;
    }
    if (difficulityType == DifficulityType::Hard) {
        const GameLevelRecord& normal = Record(DifficulityType::Normal);
        return normal.MaxPassedLevelOrder() >= normal.UnlockNextDifficulityLevel;
    }
    return false;
}

bool GameRecord::TryAddAvailableLevelOrder(DifficulityType difficulity, int levelOrder) {
    GameLevelRecord* record = GetLevelRecordWithDifficulity(difficulity);
    if (!record || !record->IsInRange(levelOrder)) return false;
    record->AddAvailbleOrder(levelOrder);
    // True means the order is in range, not that it is new: an order already available gives true
    // as well.
    return true;
}

int GameRecord::CheckForUnlockingAvailableLevels(bool useStartLevelOrder) {
    const int last = MaxLevelCount();
    // Sums the stars of every level from the store on each call. The start-up calls this too,
    // which works because the All record is already in the map by then.
    const ChapterInfo* chapter = LevelManager::Instance().GetChapterInfoByStars(GetStarsCollected());
    if (!chapter) return last;
    return std::min(last, useStartLevelOrder ? chapter->StartLevelOrdinal : chapter->LastLevelOrdinal);
}

// The reference allows changes, but they reach the store only through a later save, and Save
// covers the All record alone.
GameLevelRecord& GameRecord::GetCurrentLevelRecord() {
    GameLevelRecord* record = GetLevelRecordWithDifficulity(S().currentDifficulity);
    // Before any level was chosen the difficulty is None; the whole game is the sensible record then.
    return record ? *record : Record(DifficulityType::All);
}

GameLevelRecord* GameRecord::GetLevelRecordWithDifficulity(DifficulityType difficulity) {
    auto& dict = S().levelRecordDict;
    auto it = dict.find(difficulity);
    return it == dict.end() ? nullptr : &it->second;
}

int GameRecord::GetStarsInLevel(int levelOrdinal, int defaultValue) {
    return CPlayerPrefs::GetIntInRange(LevelStarKey(levelOrdinal), defaultValue, 0, 3);
}

// Writes the value unchecked and without a flush; the limits 0 to 3 are applied when
// GetStarsInLevel reads it.
void GameRecord::SetStarsInLevel(int levelOrdinal, int stars) { CPlayerPrefs::SetInt(LevelStarKey(levelOrdinal), stars); }

// Both ends count, and a start past the end gives 0.
int GameRecord::GetStarsBetweenLevels(int fromLevelOrdinal, int toLevelOrdinal) {
    int sum = 0;
    for (int order = fromLevelOrdinal; order <= toLevelOrdinal; ++order) sum += GetStarsInLevel(order, 0);
    return sum;
}

int GameRecord::GetStarsCollected() { return GetStarsBetweenLevels(1, MaxLevelCount()); }

const ChapterInfo* GameRecord::GetFirstLockedChapterInfo() {
    return LevelManager::Instance().GetFirstLockedChapterInfoByStars(GetStarsCollected());
}

std::vector<LevelCellInfo> GameRecord::GetLevelInfosInChapter(int chapterOrdinal) {
    const ChapterInfo* chapter = LevelManager::Instance().GetChapterByIndex(chapterOrdinal);
    return chapter ? GetLevelInfosInChapter(chapterOrdinal, *chapter) : std::vector<LevelCellInfo>();
}

std::vector<LevelCellInfo> GameRecord::GetLevelInfosInChapter(int chapterOrdinal, const ChapterInfo& chapterInfo) {
    std::vector<LevelCellInfo> cells = GetLevelInfosBetween(chapterInfo.StartLevelOrdinal, chapterInfo.LastLevelOrdinal);
    // Replaces the -1 that GetLevelInfosBetween sets, as that function knows no chapter.
    for (auto& cell : cells) cell.ChapterOrdinal = chapterOrdinal;
    return cells;
}

std::vector<LevelCellInfo> GameRecord::GetLevelInfosBetween(int startLevelOrdinal, int lastLevelOrdinal) {
    std::vector<LevelCellInfo> cells;
    for (int order = startLevelOrdinal; order <= lastLevelOrdinal; ++order) {
        LevelCellInfo cell;
        cell.ChapterOrdinal = -1;
        // Counts from 1 within the requested range: with a start of 21, order 23 gets 3.
        cell.LevelOrdinal = order - startLevelOrdinal + 1;
        cell.Level = order;
        cell.Star = GetStarsInLevel(order, 0);
        cells.push_back(cell);
    }
    return cells;
}

std::vector<LevelCellInfo> GameRecord::GetAllLevelInfos() {
    const size_t count = static_cast<size_t>(MaxLevelCount());
    std::vector<LevelCellInfo> cells;
    const auto& chapters = LevelManager::Instance().GetAllChapters();
    for (size_t i = 0; i < chapters.size() && cells.size() < count; ++i) {
        std::vector<LevelCellInfo> chapterCells = GetLevelInfosInChapter(static_cast<int>(i) + 1, chapters[i]);
        cells.insert(cells.end(), chapterCells.begin(), chapterCells.end());
    }
    // The last chapter added may overshoot: 165 cells plus a chapter of 20 make 185, cut back to
    // the level count of 170.
    if (cells.size() > count) cells.resize(count);
    return cells;
}

int GameRecord::GetRealLevelId(int order) { return LevelManager::Instance().GetRealLevelId(order); }

int GameRecord::GetOrderById(int levelId) { return LevelManager::Instance().GetOrderById(levelId); }

std::string GameRecord::GetLevelName(int order) { return FormatLevelName(order, GetRealLevelId(order)); }

void GameRecord::RecordFailLevel(int level) {
    State& state = S();
    // Relies on Reg::lastPlayLevel still naming the level played before. With 7 there and a count
    // of 2, failing 7 gives 3 and failing 8 gives 1.
    if (level != Reg::lastPlayLevel) state.currentLevelFailCount = 0;
    ++state.currentLevelFailCount;
}

void GameRecord::ResetFailLevelCount() { S().currentLevelFailCount = 0; }

// Gives the live data for editing; changes reach the file when SaveLevelRecords is called.
GameLevelRecordDataFormat& GameRecord::LevelRecordDataFormat() { return S().levelRecordDataFormat; }

void GameRecord::SaveLevelRecords() { CacheUtil::Save(S().levelRecordDataFormat, LevelRecordFileName); }

void GameRecord::LoadLevelRecord(GameLevelRecord& levelRecord) {
    std::string text = CPlayerPrefs::GetString(levelRecord.PrefKey, "");
    // This and the failed parse below leave the record's Item untouched, so callers must check the
    // record itself to learn whether anything was loaded.
    if (text.empty()) return;
    std::optional<GameLevelRecord::GameLevelRecordItem> item = GameLevelRecord::ItemFromJson(text);
    if (!item) {
        engine::Log::Debug("Load level lecord failed: {0}", DifficulityName(levelRecord.Difficulity));
        return;
    }
    levelRecord.Item = std::move(*item);
    // Orders no level has (a damaged or edited store) would only slow every later look-up.
    if (int dropped = levelRecord.DropOutOfRange()) {
        engine::Log::Warning("Stored progress '{0}': {1} level orders outside {2} to {3} ignored", levelRecord.PrefKey,
                             dropped, levelRecord.StartLevelOrder, levelRecord.LastLevelOrder);
    }
}

void GameRecord::SaveLevelRecord(const GameLevelRecord& levelRecord, bool autoSave) {
    try {
        // A record without an Item is stored as two empty lists, which on the next start leads to
        // a rebuild from the stars.
        CPlayerPrefs::SetString(levelRecord.PrefKey, GameLevelRecord::ItemToJson(levelRecord.Item.value_or(GameLevelRecord::GameLevelRecordItem())));
        if (autoSave) CPlayerPrefs::Save();
    } catch (const std::exception&) {
        engine::Log::Debug("Save level lecord failed: {0}", DifficulityName(levelRecord.Difficulity));
    }
}

}  // namespace tamblin
