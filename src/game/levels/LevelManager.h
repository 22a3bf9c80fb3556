#pragma once
// The level catalogue read from "Config/all_levels": chapters in play order, every level's star
// scales, and the mappings between level ids, level orders and chapter and level ordinals.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <vector>

#include "game/levels/ChapterInfo.h"
#include "game/levels/LevelInfo.h"

namespace tamblin {

class LevelManager {
public:
    // The catalogue; the first call creates and loads it.
    static LevelManager& Instance();
    // For tests: the next Instance() builds and loads a new catalogue.
    static void ResetForTests();

    // Thresholds for a level that has none in the catalogue: 300, 400, 800.
    static const std::vector<int>& DefaultStarScales();

    int MaxChapter() const { return maxChapter_; }

    // Loads and parses the text resource; on failure the catalogue stays as it was.
    void LoadFromVantor();
    // Replaces the whole catalogue with the one in `root`, or, when `root` cannot be read, keeps it.
    void ParseConfig(const nlohmann::json& root);

    // The level's star scales, or the defaults when the catalogue has no level object for it.
    // The catalogue's own list (or the shared defaults): read it, never change it.
    const std::vector<int>& GetLevelScaleValueForStars(int levelId) const;

    // Chapter and level pointers stay valid until the next ParseConfig.
    const std::vector<ChapterInfo>& GetAllChapters() const { return allChapterInfos_; }
    const ChapterInfo* GetChapterByIndex(int chapterOrdinal) const;
    const ChapterInfo* GetChapterInfoByIndex(int chapterIndex) const;
    const ChapterInfo* GetChapterInfoByID(int chapterID) const;
    const ChapterInfo* GetChapterInfoByLevel(int level) const;
    // The chapter whose star band [own threshold, next chapter's threshold) holds `stars`; never
    // the last chapter.
    const ChapterInfo* GetChapterInfoByStars(int stars) const;
    const ChapterInfo* GetFirstLockedChapterInfoByStars(int stars) const;
    const LevelInfo* GetLevelInfoByID(int levelID) const;

    // Level id of a level order; 1 outside the catalogue, with the analytics event "idEr" for an
    // order beyond the last level.
    int GetRealLevelId(int order) const;
    // Level order of the first occurrence of a level id; 1 when it is not listed.
    int GetOrderById(int levelId) const;
    // false, with both ordinals 1, when no chapter holds the level order.
    bool TryGetChapterAndLevelOrdinal(int level, int& chapterOrdinal, int& levelOrdinal) const;

private:
    LevelManager() = default;

    std::vector<ChapterInfo> allChapterInfos_;
    std::map<int, LevelInfo> allLevelInfosDict_;
    std::vector<int> allLevelOrders_;
    int maxChapter_ = 0;

    static std::unique_ptr<LevelManager> instance_;
};

}  // namespace tamblin
