/*
 * Reads a level's id and star scales from its JSON entry and picks the threshold for a star count,
 * using LevelManager's defaults when the entry lists none.
 */
#include "game/levels/LevelInfo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/core/JsonUtil.h"
#include "game/levels/LevelManager.h"

namespace tamblin {

LevelInfo::LevelInfo(const nlohmann::json& level) : ID(JsonUtil::MemberInt(level, "id")) {
    for (const auto& scale : JsonUtil::MemberArray(level, "star_config")) StarScales.push_back(JsonUtil::ToInt(scale));
}

int LevelInfo::GetStarScale(int stars) const {
    const std::vector<int>& scales = StarScales.empty() ? LevelManager::DefaultStarScales() : StarScales;
    int n = static_cast<int>(scales.size());
    if (stars >= n) return scales[0];
    // With 300, 400, 800, two stars give index 1, which is 400, and one or zero stars give 800.
    return scales[n - std::max(1, stars)];
}

}  // namespace tamblin
