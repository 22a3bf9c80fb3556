#pragma once
// Level scenes: the scene "Level" + id is the shared level template ("Scenes/LevelTemplate") with
// the level's own file ("Levels/Level{id}") put on it:
//
//   {"id": 12,
//    "objects": [{"prefab": "Pieces/Wall", "with": {"at": [0, -4], "size": [6, 0.4]}},
//                {"id": "crate", "prefab": "Pieces/Crate", "with": {"at": [1, 2]}}],
//    "controller": {"rigid2Wakeup": [{"ref": "crate"}]}}
//
// The level's objects follow the template's in one scene, so references reach across both; the
// controller fields go into the template's GameController component, over its own. A level whose
// file is missing is a scene that does not exist; a malformed one is not made (logged).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene/SceneLoader.h"

namespace tamblin {

class LevelSceneSource final : public engine::SceneSource {
public:
    static constexpr const char* TemplatePath = "Scenes/LevelTemplate";
    static constexpr const char* ControllerType = "GameController";

    // Lets the scene loader make level scenes.
    static void Install();
    // The level id a scene name stands for ("Level12" gives 12); nothing for any other name.
    static std::optional<int> LevelIdOf(const std::string& sceneName);
    // "Levels/Level12".
    static std::string LevelPath(int levelId);

    bool Makes(const std::string& name) const override;
    std::optional<nlohmann::json> Make(const std::string& name) const override;

private:
    // The level scene of `level` (a level file's content) on `levelTemplate`; nothing, logged
    // against `levelPath`, when either is malformed.
    static std::optional<nlohmann::json> Combine(nlohmann::json levelTemplate, const nlohmann::json& level,
                                                 int levelId, const std::string& levelPath);
};

}  // namespace tamblin
