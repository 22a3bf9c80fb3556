#include "game/levels/LevelListController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

namespace {

std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\u2605" : "\u2606";
    return text;
}

}  // namespace

void LevelListController::Start() {
    PlainScreenController::Start();
    Reg::lastPlayLevel = 0;
    if (!levelButton || !levelListeners_.empty()) return;
    for (const ChapterInfo& chapter : LevelManager::Instance().GetAllChapters()) {
        for (size_t i = 0; i < chapter.Levels.size() && levelListeners_.size() < MaxLevelButtons; ++i) {
            if (engine::SceneLoader::SceneExists("Level" + std::to_string(chapter.Levels[i]))) {
                AddLevelButton(chapter.StartLevelOrdinal + static_cast<int>(i));
            }
        }
    }
}

void LevelListController::AddLevelButton(int level) {
    engine::GameObject& original = levelButton->gameObject();
    engine::GameObject* copy = engine::Prefabs::Instantiate(original, original.parent());
    engine::Button* button = copy ? copy->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    copy->name = "Level " + std::to_string(level);
    std::vector<engine::Text*> texts = copy->GetComponentsInChildren<engine::Text>(true);
    if (!texts.empty()) texts[0]->text = std::to_string(GameRecord::GetDisplayLevel(level));
    if (texts.size() > 1) texts[1]->text = StarsText(GameRecord::GetStarsInLevel(level, 0));
    copy->SetActive(true);
    levelListeners_.push_back({button, button->onClick.AddListener([level] { SceneNavigator::GotoLevel(level, TransitionType::Flash); })});
}

void LevelListController::Dispose() {
    PlainScreenController::Dispose();
    for (auto& [button, listener] : levelListeners_) {
        if (button) button->onClick.RemoveListener(listener);
    }
    levelListeners_.clear();
}

std::string LevelListController::ForwardLabel() const {
    return "Level " + std::to_string(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()));
}

void LevelListController::GoForward() { SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), TransitionType::Flash); }

}  // namespace tamblin
