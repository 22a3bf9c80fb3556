#pragma once
// The level list: the levels of one chapter (chapter mode) or of one difficulty's range
// (difficulty mode) in a scrolling grid of recycled cells, opening on the level to play next; in
// chapter mode a button leads on to the next chapter. Back goes to the chapter or difficulty list.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/levels/LevelCellInfo.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace tamblin {

class ScrollGridView;

class LevelListController final : public SceneBaseController {
public:
    static constexpr const char* CellPrefab = "Prefabs/LevelElement";

    engine::Ref<engine::Button> backButton;
    engine::Ref<ScrollGridView> gridView;
    engine::Ref<engine::Button> nextChapterButton;
    // The heading: the chapter's name or the difficulty's.
    engine::Ref<engine::Text> titleText;
    std::vector<LevelCellInfo> levelInfos;
    int numberOfCells = 0;
    int currentChapterOrdinal = 0;

    void Start() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    void OnBackClicked();
    void OnNextChapterClicked();

private:
    engine::ListenerId backListener_ = 0;
    engine::ListenerId nextListener_ = 0;
    bool disposed_ = false;
};

}  // namespace tamblin
