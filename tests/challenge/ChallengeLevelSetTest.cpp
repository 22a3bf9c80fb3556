// The shipped challenge levels as a set: every chapter offers enough rounds to draw from, every
// level a chapter lists is proven by a reference solution, no level file lies unplayed, and no two
// rounds (nor a round and a level) look the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/levels/LevelSceneSource.h"
#include "game/levels/Solution.h"
#include "support/SourceTree.h"

namespace tamblin {
namespace {

// Rounds a chapter offers at the least, so that a run seldom meets a round twice.
constexpr size_t kLevelsPerChapter = 8;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(testing::ReadText(path), nullptr, false);
}

// Chapter id -> its level ids, as the shipped catalogue lists them.
std::map<int, std::vector<int>> Chapters() {
    std::map<int, std::vector<int>> chapters;
    const nlohmann::json catalogue = ReadJson(testing::SourcePath("assets/Config/challenge_levels.json"));
    for (const nlohmann::json& chapter : catalogue.value("challenge_levels", nlohmann::json::array())) {
        chapters[chapter.value("id", 0)] = chapter.value("levels", std::vector<int>{});
    }
    return chapters;
}

// A level's layout with every number rounded to a quarter unit (angles to five degrees) and the
// pieces in any order: two levels with the same layout look the same to a player.
nlohmann::json Rounded(const nlohmann::json& value, const std::string& key = "") {
    if (value.is_number()) {
        const double step = key == "angle" ? 5.0 : 0.25;
        return std::round(value.get<double>() / step) * step;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const nlohmann::json& v : value) out.push_back(Rounded(v, key));
        return out;
    }
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = Rounded(it.value(), it.key());
        return out;
    }
    return value;
}

std::string Layout(const std::filesystem::path& level) {
    std::vector<std::string> pieces;
    for (const nlohmann::json& piece : ReadJson(level).value("objects", nlohmann::json::array())) {
        pieces.push_back(nlohmann::json{piece.value("prefab", ""), Rounded(piece.value("with", nlohmann::json::object()))}.dump());
    }
    std::sort(pieces.begin(), pieces.end());
    std::string out;
    for (const std::string& p : pieces) out += p + "\n";
    return out;
}

TEST(ChallengeLevelSet, EveryChapterListsEnoughLevelsEachOnceAndEachProvenBySolution) {
    const auto chapters = Chapters();
    ASSERT_EQ(chapters.size(), 10u);
    std::set<int> listed;
    for (const auto& [chapter, levels] : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        EXPECT_GE(levels.size(), kLevelsPerChapter);
        for (int id : levels) {
            EXPECT_TRUE(listed.insert(id).second) << "challenge level " << id << " is listed twice";
            const std::string name = "Challenge" + std::to_string(id) + ".json";
            EXPECT_TRUE(std::filesystem::exists(testing::SourcePath("assets/Levels/" + name))) << name;
            std::string error;
            const auto solution = Solution::Load(testing::SourcePath("assets/Solutions/" + name), error);
            ASSERT_TRUE(solution) << name << ": " << error;
            EXPECT_TRUE(solution->challenge) << name;
            EXPECT_EQ(solution->level, id) << name;
            EXPECT_LE(solution->strokes.size(), 2u) << name << ": a round is one or two strokes";
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(testing::SourcePath("assets/Levels"))) {
        const auto id = LevelSceneSource::ChallengeIdOf(file.path().stem().string());
        if (id) {
            EXPECT_TRUE(listed.count(*id)) << file.path().filename() << " is in no chapter";
        }
    }
}

TEST(ChallengeLevelSet, NoTwoChallengeLevelsNorAChallengeAndALevelLookTheSame) {
    std::map<std::string, std::string> seen;  // layout -> the file that has it
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(testing::SourcePath("assets/Levels"))) files.push_back(file.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        if (!LevelSceneSource::ChallengeIdOf(name) && !LevelSceneSource::LevelIdOf(name)) continue;
        const auto [at, fresh] = seen.emplace(Layout(file), name);
        EXPECT_TRUE(fresh) << name << " looks the same as " << at->second;
    }
}

}  // namespace
}  // namespace tamblin
