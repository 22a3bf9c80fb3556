#pragma once
// What the result line tells of the level on screen and of the dialogs over it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace tamblin::app {

// {"id", "order", "ink", "stars", "outcome"} of the level scene active in `world`, where outcome is
// "win", "fail" or null while the ball has not decided; null when the active scene is not a level.
nlohmann::json LevelReport(engine::World& world, std::optional<bool> gameOver);
// {"id", "round", "outcome"} of the challenge level active in `world`; null when the active scene
// is not a challenge level.
nlohmann::json ChallengeReport(engine::World& world, std::optional<bool> gameOver);
// The types of the open dialogs, bottom to top.
nlohmann::json OpenDialogTypes();

}  // namespace tamblin::app
