/*
 * Builds JSON snapshots of the running game from the active scene, the game controller and the
 * dialog manager. Both level reports look up an id from the active scene's name and stop with JSON
 * null when there is none, so the remaining values are read only for a scene of the right kind.
 */
#include "app/LevelReport.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelUI.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelSceneSource.h"

namespace tamblin::app {

nlohmann::json LevelReport(engine::World& world, std::optional<bool> gameOver) {
    auto id = LevelSceneSource::LevelIdOf(world.scenes().activeSceneName());
    if (!id) return nullptr;
    // Ink needs a controller with a current record, and stars need its level UI as well; a value
    // that cannot be read stays null, which keeps it apart from a real 0.
    nlohmann::json ink = nullptr;
    nlohmann::json stars = nullptr;
    const GameController* controller = world.FindObjectOfType<GameController>(true);
    if (controller && controller->currentRecordItem) {
        ink = UserStrategy::CalculateInkVolume(controller->currentRecordItem->lineLength);
        if (controller->levelUI) stars = controller->levelUI->currentStars;
    }
    // Each entry is a two-item list led by a string, which nlohmann turns into an object instead
    // of an array. An empty gameOver gives a null outcome, true gives "win" and false gives
    // "fail".
    return {{"id", *id},
            {"order", GameRecord::CurrentLevel()},
            {"ink", ink},
            {"stars", stars},
            {"outcome", gameOver ? nlohmann::json(*gameOver ? "win" : "fail") : nlohmann::json(nullptr)}};
}

nlohmann::json ChallengeReport(engine::World& world, std::optional<bool> gameOver) {
    auto id = LevelSceneSource::ChallengeIdOf(world.scenes().activeSceneName());
    if (!id) return nullptr;
    return {{"id", *id},
            {"round", ChallengeRecord::CurrentRound()},
            {"outcome", gameOver ? nlohmann::json(*gameOver ? "win" : "fail") : nlohmann::json(nullptr)}};
}

nlohmann::json OpenDialogTypes() {
    // Starting from an explicit array makes the result [] when no dialog is open; a default json
    // would be null.
    nlohmann::json types = nlohmann::json::array();
    for (const DialogBase<>* dialog : DialogManager::Instance().Dialogs()) {
        types.push_back(std::string(DialogTypeName(dialog->GetDialogType())));
    }
    return types;
}

}  // namespace tamblin::app
