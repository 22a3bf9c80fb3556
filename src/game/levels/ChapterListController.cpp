#include "game/levels/ChapterListController.h"

#include "game/levels/GameRecord.h"
#include "game/shell/SceneNavigator.h"

namespace tamblin {

std::string ChapterListController::ForwardLabel() const {
    return "Chapter " + std::to_string(GameRecord::CurrentChapterOrdinal());
}

void ChapterListController::GoForward() {
    SceneNavigator::GotoLevelList(GameRecord::CurrentChapterOrdinal(), TransitionType::Flash);
}

}  // namespace tamblin
