#pragma once
// The chapter list (chapter mode): one card per chapter in a horizontal pager, opening on the
// current chapter; an open card leads to its level list. Back goes home.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class Button;
}

namespace tamblin {

class ChapterElement;
class ScrollPageView;

class ChapterListController final : public SceneBaseController {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<ScrollPageView> chapterList;
    std::vector<engine::Ref<ChapterElement>> chapterElements;

    void Start() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    void OnBackClicked();

private:
    engine::ListenerId backListener_ = 0;
};

}  // namespace tamblin
