#pragma once
// The level list: a button for every level that can be played, in play order, and onward to the
// current level; back goes to the chapter or difficulty list.

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/shell/PlainScreenController.h"

namespace engine {
class Button;
}

namespace tamblin {

class LevelListController final : public PlainScreenController {
public:
    static constexpr int MaxLevelButtons = 30;

    // A hidden button copied, next to itself, once for each level whose scene exists; its first
    // text shows the level number, its second the stars won.
    engine::Ref<engine::Button> levelButton;

    void Start() override;
    void Dispose() override;

protected:
    std::string ForwardLabel() const override;
    void GoForward() override;

private:
    void AddLevelButton(int level);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> levelListeners_;
};

}  // namespace tamblin
