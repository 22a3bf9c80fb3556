#pragma once
// A screen controller for screens that show, for now, only their name, a back button and one
// button onward, so that navigation can be walked before the screens have their real content.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/shell/SceneBaseController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tamblin {

class PlainScreenController : public SceneBaseController {
public:
    // The screen's name.
    std::string title;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> forwardButton;
    // The onward button's label.
    engine::Ref<engine::Text> forwardText;

    // Wires the buttons and labels the onward one.
    void Start() override;
    // Unwires the buttons.
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

protected:
    virtual std::string ForwardLabel() const = 0;
    virtual void GoForward() = 0;

private:
    // 0 while unwired: listener ids start at 1.
    engine::ListenerId backListener_ = 0;
    engine::ListenerId forwardListener_ = 0;
};

}  // namespace tamblin
