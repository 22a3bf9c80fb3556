// The open and close animations of DialogBase. They run on real time, so they play while the
// game's time scale is 0.
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogBase.h"

namespace tamblin {

// Every open and close animation here ends up in this call, so tweener holds the one that is
// running and DidClose and OnDestroy have a single thing to kill.
void DialogBase<>::StartAnimation(engine::Sequence sequence) {
    // A new animation takes over from one still running (a close during the open).
    tweener.Kill();
    tweener = std::move(sequence);
    // Without this a dialog opened while the game is paused would stay at its starting alpha and
    // scale, and a close would not reach DidClose.
    tweener.SetUpdate(true);
}

void DialogBase<>::DoOpenAction() {
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        s.Insert(0.0, engine::TweenFade(*canvasGroup, 1.0f, kOpenFadeTime));
    }
    if (viewRectTransform) {
        engine::Transform& panel = viewRectTransform->transform();
        // The start values are set at once, so the panel does not show at full size before the
        // first tween step. Out-back carries the scale a little past 1 before it settles.
        panel.SetLocalScale({0.0f, 0.0f, 1.0f});
        s.Insert(0.0, engine::TweenScale(panel, 1.0f, kOpenScaleTime).SetEase(engine::Ease::OutBack));
    }
    StartAnimation(s);
}

void DialogBase<>::DoCloseAction() {
    // With neither part there is nothing to animate, so the dialog ends at once instead of waiting
    // for a tween.
    if (!canvasGroup && !viewRectTransform) {
        DidClose();
        return;
    }
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (canvasGroup) s.Insert(0.0, engine::TweenFade(*canvasGroup, 0.0f, kCloseFadeTime));
    if (viewRectTransform) s.Insert(0.0, engine::TweenScale(viewRectTransform->transform(), 0.0f, kCloseScaleTime));
    // Both tweens start at 0, so the longer one sets the end: 0.15 s with a panel, 0.1 s with the
    // canvas group alone.
    s.OnComplete([this] { DidClose(); });
    StartAnimation(s);
}

void DialogBase<>::DoOpenActionTrans() {
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (viewRectTransform) {
        engine::RectTransform& panel = *viewRectTransform;
        // The start lies the panel's own height plus 1800 above its resting place at 0: a panel
        // 1000 high starts at 2800.
        panel.anchoredPosition.y = panel.rect().height + kTransStartHeight;
        s.Insert(0.0, engine::TweenAnchorPosY(panel, 0.0f, kTransTime).SetEase(engine::Ease::OutBack));
    }
    // Fades the image on the canvas group's object, not the group's alpha, so the panel stays
    // opaque while it drops.
    if (auto* background = canvasGroup ? canvasGroup->GetComponent<engine::Image>() : nullptr) {
        background->color.a = 0.0f;
        s.Insert(0.0, engine::TweenFade(*background, kTransBackgroundAlpha, kTransTime));
    }
    StartAnimation(s);
}

void DialogBase<>::DoCloseActionFade() {
    auto* panelGroup = viewRectTransform ? viewRectTransform->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!canvasGroup && !panelGroup) {
        DidClose();
        return;
    }
    engine::Sequence s = engine::MakeSequence(gameObject().world());
    if (canvasGroup) s.Insert(0.0, engine::TweenFade(*canvasGroup, 0.0f, kFadeCloseTime));
    if (panelGroup) s.Insert(0.0, engine::TweenFade(*panelGroup, 0.0f, kFadeCloseTime));
    s.OnComplete([this] { DidClose(); });
    StartAnimation(s);
}

}  // namespace tamblin
