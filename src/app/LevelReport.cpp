#include "app/LevelReport.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogManager.h"
#include "game/gameplay/SandboxController.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneSource.h"

namespace tamblin::app {

namespace {

// The rating of `ink` under the level's thresholds: 3 within the first, 2 within the second, else 1.
int StarsFor(int levelId, int ink) {
    const std::vector<int>& scales = LevelManager::Instance().GetLevelScaleValueForStars(levelId);
    if (!scales.empty() && ink <= scales[0]) return 3;
    if (scales.size() > 1 && ink <= scales[1]) return 2;
    return 1;
}

}  // namespace

nlohmann::json LevelReport(engine::World& world, std::optional<bool> gameOver) {
    auto id = LevelSceneSource::LevelIdOf(world.scenes().activeSceneName());
    if (!id) return nullptr;
    nlohmann::json ink = nullptr;
    nlohmann::json stars = nullptr;
    if (const SandboxController* controller = world.FindObjectOfType<SandboxController>(true)) {
        ink = controller->inkUsed();
        stars = StarsFor(*id, controller->inkUsed());
    }
    return {{"id", *id},
            {"order", GameRecord::CurrentLevel()},
            {"ink", ink},
            {"stars", stars},
            {"outcome", gameOver ? nlohmann::json(*gameOver ? "win" : "fail") : nlohmann::json(nullptr)}};
}

nlohmann::json OpenDialogTypes() {
    nlohmann::json types = nlohmann::json::array();
    for (const DialogBase<>* dialog : DialogManager::Instance().Dialogs()) {
        types.push_back(std::string(DialogTypeName(dialog->GetDialogType())));
    }
    return types;
}

}  // namespace tamblin::app
