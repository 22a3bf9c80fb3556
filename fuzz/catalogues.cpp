// Fuzz target for the level and challenge catalogues: any document replaces the catalogue or is
// refused, keeping it; every question asked of the result is answered within the catalogue.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Check.h"
#include "JsonMutator.h"
#include "engine/serialization/JsonText.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tamblin::LevelManager;
    auto root = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    // Loaded from the shipped catalogue once; each input replaces it or, refused, leaves it.
    static LevelManager& levels = LevelManager::Instance();
    levels.ParseConfig(*root);
    const int chapters = levels.MaxChapter();
    fuzz::Check(chapters == static_cast<int>(levels.GetAllChapters().size()));
    for (int order = -1; order <= 200; ++order) {
        int chapter = 0;
        int ordinal = 0;
        if (levels.TryGetChapterAndLevelOrdinal(order, chapter, ordinal)) fuzz::Check(chapter >= 1 && chapter <= chapters);
        levels.GetLevelScaleValueForStars(levels.GetRealLevelId(order));
        levels.GetOrderById(order);
        levels.GetChapterInfoByLevel(order);
        levels.GetChapterByIndex(order);
    }
    for (int stars : {-1, 0, 1, 29, 30, 300, 510, 2147483647}) {
        levels.GetChapterInfoByStars(stars);
        levels.GetFirstLockedChapterInfoByStars(stars);
    }

    tamblin::ChallengeRecord::ParseConfig(*root);
    const auto& all = tamblin::ChallengeRecord::GetAllChapterInfos();
    for (int chapter = -1; chapter <= static_cast<int>(all.size()) + 1; ++chapter) {
        const auto* info = tamblin::ChallengeRecord::GetChapterInfo(chapter);
        fuzz::Check(!info || (chapter >= 1 && chapter <= static_cast<int>(all.size())));
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::vector<std::string> names = {"levels", "chapters", "id", "star_config", "name",
                                                   "unlock_next_condition", "type", "easy", "normal", "hard",
                                                   "challenge_levels"};
    return fuzz::MutateJson(data, size, maxSize, seed, names);
}
