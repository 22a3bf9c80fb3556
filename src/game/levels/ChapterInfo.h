#pragma once
// One chapter of the catalogue: its level ids, the level orders it spans and the stars that open
// it; the progress it shows is read from the progress record.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "game/levels/DifficulityType.h"

namespace tamblin {

class ChapterInfo {
public:
    ChapterInfo() = default;
    // Reads `chapter` and appends its level ids to `levelOrders`, the play-order list the chapters
    // build together; the chapter's first level gets level order `startLevelOrdinal`.
    ChapterInfo(int startLevelOrdinal, const nlohmann::json& chapter, std::vector<int>& levelOrders);

    int ID = 0;
    std::string Name;
    std::vector<int> Levels;
    int StartLevelOrdinal = 0;
    // One below StartLevelOrdinal for a chapter without levels.
    int LastLevelOrdinal = -1;
    int LowestStarOfOpening = 0;
    DifficulityType Difficulity = DifficulityType::All;

    int NumLevels() const { return static_cast<int>(Levels.size()); }
    int TotalStars() const { return 3 * NumLevels(); }
    int OwnedStars() const;
    bool IsPassed() const;
    bool IsUnlocked() const;
    int StartLevelID() const;
    int LastLevelID() const;
};

}  // namespace tamblin
