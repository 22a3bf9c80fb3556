#pragma once
// Level scenes: the scene "Level" + id is the shared level template ("Scenes/LevelTemplate") with
// the level's own file ("Levels/Level{id}") put on it, and the scene "Challenge" + id is the
// challenge template ("Scenes/ChallengeTemplate") with the file "Levels/Challenge{id}" on it:
//
//   {"id": 12,
//    "objects": [{"prefab": "Pieces/Wall", "with": {"at": [0, -4], "size": [6, 0.4]}},
//                {"id": "crate", "prefab": "Pieces/Crate", "with": {"at": [1, 2]}}],
//    "controller": {"rigid2Wakeup": [{"ref": "crate"}]}}
//
// The level's objects follow the template's in one scene, so references reach across both; the
// controller fields go into the template's controller component (GameController or
// ChallengeController), over its own. "tapWins": true says that a single tap may win the level,
// as its idea (a release, a lid to touch); the game ignores it, the level tools' tap check reads it.
// A level whose file is missing is a scene that does not exist; a malformed one is not made (logged).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene/SceneLoader.h"

namespace tamblin {

class LevelSceneSource final : public engine::SceneSource {
public:
    // One kind of level scene: its name prefix (also its file's), its template and the type of
    // the controller the level's "controller" fields go into.
    struct Kind {
        const char* prefix;
        const char* templatePath;
        const char* controllerType;
    };
    static constexpr Kind LevelKind{"Level", "Scenes/LevelTemplate", "GameController"};
    static constexpr Kind ChallengeKind{"Challenge", "Scenes/ChallengeTemplate", "ChallengeController"};
    static constexpr const char* TemplatePath = LevelKind.templatePath;
    static constexpr const char* ControllerType = LevelKind.controllerType;

    // Lets the scene loader make level scenes.
    static void Install();
    // The level id a scene name stands for ("Level12" gives 12); nothing for any other name.
    static std::optional<int> LevelIdOf(const std::string& sceneName);
    // The challenge level id of a scene name ("Challenge7" gives 7); nothing for any other name.
    static std::optional<int> ChallengeIdOf(const std::string& sceneName);
    // "Levels/Level12".
    static std::string LevelPath(int levelId);
    // "Levels/Challenge7".
    static std::string ChallengePath(int challengeId);

    bool Makes(const std::string& name) const override;
    std::optional<nlohmann::json> Make(const std::string& name) const override;

private:
    // The level scene of `level` (a level file's content) on `levelTemplate`; nothing, logged
    // against `levelPath`, when either is malformed.
    static std::optional<nlohmann::json> Combine(const Kind& kind, nlohmann::json levelTemplate,
                                                 const nlohmann::json& level, int levelId, const std::string& levelPath);
};

}  // namespace tamblin
