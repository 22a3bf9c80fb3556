/*
 * Keeps the challenge catalogue in one file-level cache and serves chapters and randomly drawn
 * level ids from it. GetAllChapterInfos fills the cache on demand, GetChapterInfo looks up through
 * it, and ParseConfig overwrites it. PickLevel leaves the run's round and level alone, so storing
 * the drawn id is up to the caller.
 */
#include "game/levels/ChallengeRecord.h"

#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/GameRandom.h"
#include "game/core/JsonUtil.h"
#include "game/core/PrefKeys.h"

namespace tamblin {

namespace {

// No value means not loaded yet, while an empty vector means loaded without chapters.
std::optional<std::vector<ChallengeChapterInfo>> g_chapters;

std::vector<ChallengeChapterInfo> Read(const nlohmann::json& root) {
    std::vector<ChallengeChapterInfo> chapters;
    for (const auto& chapter : JsonUtil::MemberArray(root, "challenge_levels")) chapters.emplace_back(chapter);
    return chapters;
}

}  // namespace

void ChallengeRecord::Reset(int round) {
    currentRound_ = round;
    currentLevelId_ = 1;
}

const std::vector<ChallengeChapterInfo>& ChallengeRecord::GetAllChapterInfos() {
    if (!g_chapters) {
        std::optional<std::string> text = engine::Resources::LoadText("Config/challenge_levels");
        std::optional<nlohmann::json> root = text ? JsonUtil::Parse(*text) : std::nullopt;
        if (!root) engine::Log::Warning("Challenge catalogue 'Config/challenge_levels' cannot be read");
        // A failed read is cached as an empty list, so later calls neither retry nor log again.
        g_chapters = root ? Read(*root) : std::vector<ChallengeChapterInfo>();
    }
    return *g_chapters;
}

const ChallengeChapterInfo* ChallengeRecord::GetChapterInfo(int chapter) {
    const auto& chapters = GetAllChapterInfos();
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return nullptr;
    return &chapters[static_cast<size_t>(chapter - 1)];
}

// Replacing the list destroys the old chapters, so pointers from GetChapterInfo must not be kept
// across this call.
void ChallengeRecord::ParseConfig(const nlohmann::json& root) { g_chapters = Read(root); }

std::optional<int> ChallengeRecord::PickLevel(const ChallengeChapterInfo& chapter) {
    if (chapter.Levels.empty()) return std::nullopt;
    // Both bounds are inclusive; the check above keeps size() - 1 from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, chapter.Levels.size() - 1);
    return chapter.Levels[pick(GameRandom::Engine())];
}

void ChallengeRecord::ResetForTests() {
    g_chapters.reset();
    currentRound_ = 0;
    currentLevelId_ = 1;
}

bool ChallengeRecord::HasGuideShown() { return CPlayerPrefs::GetBool(PrefKeys::CHALLENGE_MODE_GUIDE, false); }

void ChallengeRecord::SetGuideShown(bool shown) {
    CPlayerPrefs::SetBool(PrefKeys::CHALLENGE_MODE_GUIDE, shown);
    CPlayerPrefs::Save();
}

}  // namespace tamblin
