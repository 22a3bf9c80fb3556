#pragma once
// One chapter of the challenge catalogue: the challenge level ids a round may draw from.

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace tamblin {

class ChallengeChapterInfo {
public:
    ChallengeChapterInfo() = default;
    explicit ChallengeChapterInfo(const nlohmann::json& chapter);

    int ID = 0;
    std::vector<int> Levels;
};

}  // namespace tamblin
