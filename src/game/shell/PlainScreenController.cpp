/*
 * Connects the optional back and forward buttons to GoBack and GoForward, and disconnects them in
 * Dispose. A listener id of 0 means not connected, so a repeated Start adds no second listener.
 */
#include "game/shell/PlainScreenController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tamblin {

void PlainScreenController::Start() {
    SceneBaseController::Start();
    if (forwardText) forwardText->text = ForwardLabel();
    if (backButton && !backListener_) backListener_ = backButton->onClick.AddListener([this] { GoBack(); });
    if (forwardButton && !forwardListener_) forwardListener_ = forwardButton->onClick.AddListener([this] { GoForward(); });
}

void PlainScreenController::Dispose() {
    // The listeners capture `this`, so they must be removed before the controller goes away.
    if (backButton && backListener_) backButton->onClick.RemoveListener(backListener_);
    if (forwardButton && forwardListener_) forwardButton->onClick.RemoveListener(forwardListener_);
    backListener_ = forwardListener_ = 0;
}

}  // namespace tamblin
