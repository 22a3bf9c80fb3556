/*
 * Builds a chapter from its catalogue entry and answers progress questions about it. The
 * constructor fixes the span of level orders, and the other methods pass its first or last order
 * to GameRecord, so no progress is stored here and answers follow the record.
 */
#include "game/levels/ChapterInfo.h"

#include <nlohmann/json.hpp>

#include "game/core/JsonUtil.h"
#include "game/core/StringUtil.h"
#include "game/levels/GameRecord.h"

namespace tamblin {

namespace {

DifficulityType ReadDifficulity(const std::string& type) {
    if (StringUtil::StringsEqual(type, "easy", true)) return DifficulityType::Easy;
    if (StringUtil::StringsEqual(type, "normal", true)) return DifficulityType::Normal;
    if (StringUtil::StringsEqual(type, "hard", true)) return DifficulityType::Hard;
    // Any other text falls back to All rather than failing.
    return DifficulityType::All;
}

}  // namespace

ChapterInfo::ChapterInfo(int startLevelOrdinal, const nlohmann::json& chapter, std::vector<int>& levelOrders)
    : ID(JsonUtil::MemberInt(chapter, "id")),
      Name(JsonUtil::MemberString(chapter, "name")),
      LowestStarOfOpening(JsonUtil::MemberInt(chapter, "unlock_next_condition")),
      Difficulity(ReadDifficulity(JsonUtil::MemberString(chapter, "type"))) {
    for (const auto& level : JsonUtil::MemberArray(chapter, "levels")) {
        int id = JsonUtil::ToInt(level);
        Levels.push_back(id);
        // Ids are appended in play order, so each chapter must be built in turn with a start order
        // that matches the list's length so far.
        levelOrders.push_back(id);
    }
    StartLevelOrdinal = startLevelOrdinal;
    // The span is inclusive: a start of 21 with 20 levels ends at 40.
    LastLevelOrdinal = StartLevelOrdinal + NumLevels() - 1;
}

int ChapterInfo::OwnedStars() const { return GameRecord::GetStarsBetweenLevels(StartLevelOrdinal, LastLevelOrdinal); }

bool ChapterInfo::IsPassed() const { return GameRecord::IsPassed(LastLevelOrdinal); }

// Decided by whether the first level is available, not by comparing stars with
// LowestStarOfOpening.
bool ChapterInfo::IsUnlocked() const { return GameRecord::IsAvailble(StartLevelOrdinal); }

int ChapterInfo::StartLevelID() const { return GameRecord::GetRealLevelId(StartLevelOrdinal); }

int ChapterInfo::LastLevelID() const { return GameRecord::GetRealLevelId(LastLevelOrdinal); }

}  // namespace tamblin
