/*
 * Loads the level catalogue from a JSON resource on first use and answers lookups over it. Parsing
 * builds three tables that belong together: levels by id, chapters that each cover a run of level
 * orders, and the list that turns an order into a level id. Orders and chapter ordinals count from
 * 1, vector indices from 0, and the lookups convert between them. A failed load leaves the tables
 * empty, and lookups then return nullptr or fall back on 1 or the default scales.
 */
#include "game/levels/LevelManager.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonUtil.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

std::unique_ptr<LevelManager> LevelManager::instance_;

namespace {

void PlatformLog(const std::string& message) {
    if (Reg::PlatformAPI) Reg::PlatformAPI->LogMsg(message);
}

void ReportParseFailure() {
    PlatformLog("Parse Level Config failed");
    engine::Log::Debug("Parse Level Config failed!");
}

}  // namespace

LevelManager& LevelManager::Instance() {
    if (!instance_) {
        instance_.reset(new LevelManager());
        // The instance is stored before loading, so a failed load is not tried again on later
        // calls; the empty catalogue stays in use until ResetForTests, which also invalidates
        // references handed out earlier.
        instance_->LoadFromVantor();
    }
    return *instance_;
}

void LevelManager::ResetForTests() { instance_.reset(); }

const std::vector<int>& LevelManager::DefaultStarScales() {
    static const std::vector<int> defaults{300, 400, 800};
    return defaults;
}

void LevelManager::LoadFromVantor() {
    std::optional<std::string> text = engine::Resources::LoadText("Config/all_levels");
    // Absent text and text that does not parse both end as an empty optional and share the failure
    // path below.
    std::optional<nlohmann::json> root = text ? JsonUtil::Parse(*text) : std::nullopt;
    if (!root) {
        PlatformLog("ParseConfig from vantor Failed");
        return;
    }
    ParseConfig(*root);
}

void LevelManager::ParseConfig(const nlohmann::json& root) {
    if (!root.is_object()) {
        ReportParseFailure();
        return;
    }
    try {
        // Everything is built in locals and moved into the members only at the end, so an
        // exception halfway leaves the previous catalogue whole.
        std::map<int, LevelInfo> levels;
        for (const auto& level : JsonUtil::MemberArray(root, "levels")) {
            LevelInfo info(level);
            // When an id occurs twice, the later entry replaces the earlier one.
            levels.insert_or_assign(info.ID, std::move(info));
        }
        std::vector<ChapterInfo> chapters;
        std::vector<int> orders;
        int startOrder = 1;
        for (const auto& chapter : JsonUtil::MemberArray(root, "chapters")) {
            // Chapters take their orders in file order, without gaps: if the first ends at order
            // 20, the second starts at 21. The orders list is passed to each chapter in turn, so
            // the loop must keep this sequence.
            chapters.emplace_back(startOrder, chapter, orders);
            startOrder = chapters.back().LastLevelOrdinal + 1;
        }
        allLevelInfosDict_ = std::move(levels);
        allChapterInfos_ = std::move(chapters);
        allLevelOrders_ = std::move(orders);
        maxChapter_ = static_cast<int>(allChapterInfos_.size());
    } catch (const std::exception&) {
        ReportParseFailure();
    }
}

// A known level returns its own scales even when that list is empty; only an unknown id gets the
// defaults. LevelInfo::GetStarScale, by contrast, also replaces an empty list.
const std::vector<int>& LevelManager::GetLevelScaleValueForStars(int levelId) const {
    if (const LevelInfo* info = GetLevelInfoByID(levelId)) {
        engine::Log::Debug("Pic Level{0} is OK", levelId);
        return info->StarScales;
    }
    engine::Log::Warning("Pic Level{0} is default starScaleValues", levelId);
    return DefaultStarScales();
}

// Takes a 1-based ordinal, unlike GetChapterInfoByIndex, so 0 becomes index -1 and yields nullptr.
// The pointer refers into the catalogue's own vector and must not outlive it.
const ChapterInfo* LevelManager::GetChapterByIndex(int chapterOrdinal) const {
    return GetChapterInfoByIndex(chapterOrdinal - 1);
}

const ChapterInfo* LevelManager::GetChapterInfoByIndex(int chapterIndex) const {
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(allChapterInfos_.size())) return nullptr;
    return &allChapterInfos_[chapterIndex];
}

const ChapterInfo* LevelManager::GetChapterInfoByID(int chapterID) const {
    for (const auto& chapter : allChapterInfos_) {
        if (chapter.ID == chapterID) return &chapter;
    }
    return nullptr;
}

const ChapterInfo* LevelManager::GetChapterInfoByLevel(int level) const {
    for (const auto& chapter : allChapterInfos_) {
        if (chapter.StartLevelOrdinal <= level && level <= chapter.LastLevelOrdinal) return &chapter;
    }
    return nullptr;
}

// A chapter matches when the stars reach its own threshold but not the next chapter's. With
// thresholds 0, 30 and 60, 45 stars give the second chapter. The last has no successor to compare
// with and is not tried, so callers must expect nullptr.
const ChapterInfo* LevelManager::GetChapterInfoByStars(int stars) const {
    for (size_t i = 0; i + 1 < allChapterInfos_.size(); ++i) {
        if (allChapterInfos_[i].LowestStarOfOpening <= stars && stars < allChapterInfos_[i + 1].LowestStarOfOpening) {
            return &allChapterInfos_[i];
        }
    }
    return nullptr;
}

// Returns the first chapter in catalogue order that needs more stars than given, or nullptr when
// none does.
const ChapterInfo* LevelManager::GetFirstLockedChapterInfoByStars(int stars) const {
    for (const auto& chapter : allChapterInfos_) {
        if (stars < chapter.LowestStarOfOpening) return &chapter;
    }
    return nullptr;
}

const LevelInfo* LevelManager::GetLevelInfoByID(int levelID) const {
    auto it = allLevelInfosDict_.find(levelID);
    return it == allLevelInfosDict_.end() ? nullptr : &it->second;
}

int LevelManager::GetRealLevelId(int order) const {
    int count = static_cast<int>(allLevelOrders_.size());
    if (order >= 1 && order <= count) return allLevelOrders_[order - 1];
    // Only an order past the end of a loaded catalogue is reported. Zero, negative orders and an
    // empty catalogue fall back on 1 without a report.
    if (order > count && count > 0 && Reg::PlatformAPI) Reg::PlatformAPI->ReportEvent("idEr", std::to_string(order), "");
    return 1;
}

// Searches the list from the front, so a level id listed twice gives its first order. An unknown
// id gives 1, which callers cannot tell from the first level.
int LevelManager::GetOrderById(int levelId) const {
    for (size_t i = 0; i < allLevelOrders_.size(); ++i) {
        if (allLevelOrders_[i] == levelId) return static_cast<int>(i) + 1;
    }
    return 1;
}

bool LevelManager::TryGetChapterAndLevelOrdinal(int level, int& chapterOrdinal, int& levelOrdinal) const {
    for (size_t i = 0; i < allChapterInfos_.size(); ++i) {
        const ChapterInfo& chapter = allChapterInfos_[i];
        if (chapter.StartLevelOrdinal <= level && level <= chapter.LastLevelOrdinal) {
            chapterOrdinal = static_cast<int>(i) + 1;
            // Level 25 in a chapter that starts at order 21 has level ordinal 5.
            levelOrdinal = level - chapter.StartLevelOrdinal + 1;
            return true;
        }
    }
    // The outputs are set even on failure, so a caller that ignores the result lands on the first
    // level of the first chapter.
    chapterOrdinal = 1;
    levelOrdinal = 1;
    return false;
}

}  // namespace tamblin
