#pragma once
// One level's star scales from the catalogue: the ink thresholds for three, two and one star, the
// last being the level's ink budget.

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace tamblin {

class LevelInfo {
public:
    LevelInfo() = default;
    explicit LevelInfo(const nlohmann::json& level);

    int ID = 0;
    std::vector<int> StarScales;

    int NumStarScales() const { return static_cast<int>(StarScales.size()); }
    // The threshold for `stars` stars: the first scale for n or more (n = number of scales), and
    // the last for one star or fewer. A level without scales answers as the default scales do.
    int GetStarScale(int stars) const;
};

}  // namespace tamblin
