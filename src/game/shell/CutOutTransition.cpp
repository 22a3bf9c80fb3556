/*
 * Tweens the mask's scale between open and slot, and reports through Finish when the tween
 * completes or at once without a mask. Each direction first kills the running tween, so two never
 * drive the same scale.
 */
#include "game/shell/CutOutTransition.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace tamblin {

void CutOutTransition::OnEnter() {
    KillTween();
    if (!maskImage) {
        Finish(OnEnterDidFinish);
        return;
    }
    maskImage->transform().SetLocalScale({OpenScale, OpenScale, 0.0f});
    tweener = engine::TweenScale(maskImage->transform(), engine::Vec3{1.0f, 2.0f, 0.0f}, Duration)
                  .SetUpdate(true)
                  .OnComplete([this] { Finish(OnEnterDidFinish); });
}

void CutOutTransition::OnExit() {
    KillTween();
    if (!maskImage) {
        Finish(OnExitDidFinish);
        return;
    }
    // No start scale is set here, so opening begins from wherever the mask stands, even partway
    // through closing.
    tweener = engine::TweenScale(maskImage->transform(), OpenScale, Duration).SetUpdate(true).OnComplete([this] {
        Finish(OnExitDidFinish);
    });
}

}  // namespace tamblin
