/*
 * Fills a chapter from its JSON object: the id first, then the level ids as integers in array
 * order.
 */
#include "game/levels/ChallengeChapterInfo.h"

#include <nlohmann/json.hpp>

#include "game/core/JsonUtil.h"

namespace tamblin {

ChallengeChapterInfo::ChallengeChapterInfo(const nlohmann::json& chapter) : ID(JsonUtil::MemberInt(chapter, "id")) {
    for (const auto& level : JsonUtil::MemberArray(chapter, "levels")) Levels.push_back(JsonUtil::ToInt(level));
}

}  // namespace tamblin
