/*
 * Fades the image's alpha up to cover the screen and down to reveal it, calling Finish at the end,
 * or at once without an image. A running tween is killed first.
 */
#include "game/shell/FlashTransition.h"

#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Image.h"

namespace tamblin {

void FlashTransition::OnEnter() {
    KillTween();
    if (!targetImage) {
        Finish(OnEnterDidFinish);
        return;
    }
    targetImage->color = engine::Color::Black().WithAlpha(0.0f);
    tweener = engine::TweenFade(*targetImage, 1.0f, Duration).SetUpdate(true).OnComplete([this] {
        Finish(OnEnterDidFinish);
    });
}

void FlashTransition::OnExit() {
    KillTween();
    if (!targetImage) {
        Finish(OnExitDidFinish);
        return;
    }
    // Starts from the current alpha, so a cut-off OnEnter fades back without a jump.
    tweener = engine::TweenFade(*targetImage, 0.0f, Duration).SetUpdate(true).OnComplete([this] {
        Finish(OnExitDidFinish);
    });
}

}  // namespace tamblin
