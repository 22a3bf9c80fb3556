/*
 * Drives the level interface from fixed settings in Start. Setup has to come first, because the
 * drawn length is rated against the thresholds it loads.
 */
#include "game/gameplay/LevelUIPreview.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gameplay/LevelUI.h"

namespace tamblin {

namespace {
// Levels are laid out for this visible width, whatever the window's shape.
constexpr float kLevelWidth = 10.8f;
}  // namespace

void LevelUIPreview::Start() {
    if (engine::GameObject* camera = gameObject().world().FindWithTag("MainCamera")) {
        if (auto* view = camera->GetComponent<engine::Camera>()) {
            // Half the visible height that gives the fixed width: a 1080 by 1920 window gets 5.4 x
            // 1920 / 1080 = 9.6. The casts avoid integer division.
            view->orthographicSize = kLevelWidth * 0.5f * static_cast<float>(engine::Screen::height()) /
                                     static_cast<float>(engine::Screen::width());
        }
    }
    if (!levelUI) return;
    levelUI->SetupUIElements(levelId, levelOrder, false);
    // A length of zero leaves the interface as setup made it.
    if (drawnLength > 0.0f) levelUI->OnLineLengthChanged(drawnLength);
    if (guide == Guide::Hint) levelUI->ShowOrHideHintGuide(true);
    if (guide == Guide::Ink) levelUI->ShowOrHideInkGuide(true);
    if (nudge) levelUI->StartHintAnim();
}

}  // namespace tamblin
