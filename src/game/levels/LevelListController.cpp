/*
 * Fills the level list for the current chapter or difficulty and hands it to the scrolling grid.
 * Start chooses the mode through UserStrategy, and each branch supplies the cell data, the heading
 * and the index the grid opens on; the grid is set up after that from the shared result. Dispose
 * removes the button listeners and disposes the grid once, however often it is called.
 */
#include "game/levels/LevelListController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Reg.h"
#include "game/economy/UserStrategy.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/levels/ScrollGridView.h"
#include "game/shell/SceneNavigator.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {

namespace {

// Both ends of the chapter's range are included, and a single available level is enough to open
// the chapter.
bool AnyLevelAvailable(const ChapterInfo& chapter) {
    for (int order = chapter.StartLevelOrdinal; order <= chapter.LastLevelOrdinal; ++order) {
        if (GameRecord::IsAvailble(order)) return true;
    }
    return false;
}

}  // namespace

void LevelListController::Start() {
    SceneBaseController::Start();
    if (backButton && !backListener_) backListener_ = backButton->onClick.AddListener([this] { OnBackClicked(); });
    currentChapterOrdinal = GameRecord::CurrentChapterOrdinal();
    int defaultIndex = 0;
    std::string title;
    if (UserStrategy::IsInDifficultyMode()) {
        if (nextChapterButton) nextChapterButton->gameObject().SetActive(false);
        // The record gives the range of level orders for the current difficulty, both for the
        // cells and for the starting index below.
        GameLevelRecord& record = GameRecord::GetCurrentLevelRecord();
        levelInfos = GameRecord::GetLevelInfosBetween(record.StartLevelOrder, record.LastLevelOrder);
        // Subtracting the start of the range turns a level order into a 0-based list position:
        // order 25 in a range starting at 21 gives index 4.
        defaultIndex = GameRecord::GetMaxPassedByDiddiculity(GameRecord::CurrentDifficulity()) - record.StartLevelOrder;
        title = DifficulityName(GameRecord::CurrentDifficulity());
    } else {
        levelInfos = GameRecord::GetLevelInfosInChapter(currentChapterOrdinal);
        // The ordinal counts from 1 and the grid index from 0, so the chapter's first level gives
        // 0.
        defaultIndex = GameRecord::CurrentLevelOrdinal() - 1;
        const LevelManager& catalogue = LevelManager::Instance();
        if (const ChapterInfo* chapter = catalogue.GetChapterByIndex(currentChapterOrdinal)) title = chapter->Name;
        if (nextChapterButton) {
            bool shown = currentChapterOrdinal + 1 < GameRecord::MaxChapter();
            nextChapterButton->gameObject().SetActive(shown);
            const ChapterInfo* next = catalogue.GetChapterByIndex(currentChapterOrdinal + 1);
            // The button can be visible yet not clickable: that is the state while the next
            // chapter has no available level. The null check covers a chapter the catalogue does
            // not hold.
            bool open = shown && next && AnyLevelAvailable(*next);
            nextChapterButton->interactable = open;
            // The listener is attached only for an open chapter, so OnNextChapterClicked needs no
            // check of its own.
            if (open && !nextListener_) nextListener_ = nextChapterButton->onClick.AddListener([this] { OnNextChapterClicked(); });
        }
    }
    if (titleText) titleText->text = title;
    numberOfCells = static_cast<int>(levelInfos.size());

    if (gridView) {
        engine::GameObject* cell = engine::Prefabs::Instantiate(CellPrefab, &gridView->gameObject());
        if (cell) {
            // This instance is only the template handed to Init, so it is switched off to keep it
            // from showing as a cell itself. If the prefab cannot be created, the grid gets
            // neither template nor data.
            cell->SetActive(false);
            gridView->Init(*cell);
            gridView->SetDataSource(levelInfos, numberOfCells, defaultIndex);
        }
    }
    Reg::lastPlayLevel = 0;
}

void LevelListController::Dispose() {
    // OnDestroy also ends here, so the flag keeps the grid from being disposed a second time.
    if (disposed_) return;
    disposed_ = true;
    if (backButton && backListener_) backButton->onClick.RemoveListener(backListener_);
    if (nextChapterButton && nextListener_) nextChapterButton->onClick.RemoveListener(nextListener_);
    backListener_ = nextListener_ = 0;
    if (gridView) gridView->Dispose();
}

void LevelListController::OnBackClicked() {
    SoundHelper::SceneTransition();
    GoBack();
}

void LevelListController::OnNextChapterClicked() { SceneNavigator::GotoLevelList(currentChapterOrdinal + 1, TransitionType::Flash); }

}  // namespace tamblin
