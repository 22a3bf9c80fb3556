/*
 * Sets up the pager with one page per chapter and connects each card to its level list. Start does
 * the work and can run again without adding listeners or rebuilding cards; Dispose undoes the back
 * button's subscription.
 */
#include "game/levels/ChapterListController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/levels/ChapterElement.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/levels/ScrollPageView.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

void ChapterListController::Start() {
    SceneBaseController::Start();
    if (backButton && !backListener_) backListener_ = backButton->onClick.AddListener([this] { OnBackClicked(); });
    if (!chapterList || !chapterElements.empty()) return;
    // Held by reference because the cards keep pointers into this vector; a local copy would leave
    // them dangling.
    const std::vector<ChapterInfo>& chapters = LevelManager::Instance().GetAllChapters();
    // The pager counts pages from 0 and chapters count from 1, so chapter 3 opens page 2.
    chapterList->Init(static_cast<int>(chapters.size()), GameRecord::CurrentChapterOrdinal() - 1);
    for (size_t i = 0; i < chapterList->pageItems.size() && i < chapters.size(); ++i) {
        ChapterElement* element = chapterList->pageItems[i]->GetComponent<ChapterElement>();
        // A page without a card is skipped, yet `i` still advances, so later pages keep their own
        // chapters.
        if (!element) continue;
        chapterElements.emplace_back(element);
        element->SetInfo(chapters[i]);
        int ordinal = static_cast<int>(i) + 1;
        element->clickCallback = [ordinal] {
            SoundHelper::SceneTransition();
            SceneNavigator::GotoLevelList(ordinal, TransitionType::Flash);
        };
    }
}

void ChapterListController::Dispose() {
    if (backButton && backListener_) backButton->onClick.RemoveListener(backListener_);
    // Clearing the id makes the second call, from OnDestroy, do nothing.
    backListener_ = 0;
}

void ChapterListController::OnBackClicked() {
    SoundHelper::SceneTransition();
    GoBack();
}

}  // namespace tamblin
