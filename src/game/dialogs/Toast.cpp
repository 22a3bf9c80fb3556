/*
 * Builds and plays one tween sequence per toast: come in, wait, go out. Start and Init both look
 * the widgets up and then call Show, which lets AddShow and AddHide append their parts around the
 * pause. A part whose widget is missing is skipped, and the rest still plays.
 */
#include "game/dialogs/Toast.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tamblin {

void Toast::Start() {
    // Init may have run before Start; playing again would restart the toast from the beginning.
    if (played_) return;
    LookUp();
    Show();
}

void Toast::Init(const std::string& textInfo, ToastShowType show, ToastHideType hide) {
    LookUp();
    if (info) info->text = textInfo;
    SetShowAndHideType(show, hide);
    Show();
}

void Toast::SetShowAndHideType(ToastShowType show, ToastHideType hide) {
    showType = show == ToastShowType::Default ? ToastShowType::MoveInFromBottom : show;
    // Reads showType after its own default is resolved. MoveInFromLeft (4) gives MoveOutToRight
    // (4); with both arguments Default, MoveInFromBottom (6) gives MoveOutToTop (6).
    hideType = hide == ToastHideType::Default ? static_cast<ToastHideType>(static_cast<int>(showType)) : hide;
}

// Replaces whatever the three references held, so they belong to the object that moves.
void Toast::LookUp() {
    engine::GameObject& object = toast ? *toast : gameObject();
    toastRect = object.GetComponent<engine::RectTransform>();
    info = object.GetComponentInChildren<engine::Text>(true);
    canvasGroup = object.GetComponent<engine::CanvasGroup>();
}

void Toast::Show() {
    played_ = true;
    // Ends an earlier run first, or two sequences would drive the same position, scale or alpha.
    sequence_.Kill();
    sequence_ = engine::MakeSequence(gameObject().world());
    AddShow(sequence_);
    sequence_.AppendInterval(stayTime);
    AddHide(sequence_);
    sequence_.SetTarget(this);
}

float Toast::OffScreen(int axis) const {
    engine::Vec2 size = toastRect ? toastRect->size() : engine::Vec2{};
    engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    // The root canvas replaces the pixel size, so the offset is in canvas units and spans the
    // whole screen even for a toast in a nested canvas.
    if (engine::Canvas* canvas = toastRect ? toastRect->canvas() : nullptr) screen = canvas->rootCanvas()->rectTransform().size();
    // A toast 400 wide on a canvas 1080 wide gives 740. From a centred rest position its near edge
    // is then at 740 - 200 = 540, exactly the canvas edge.
    return axis == 0 ? (size.x + screen.x) * 0.5f : (size.y + screen.y) * 0.5f;
}

void Toast::AddShow(engine::Sequence& s) {
    using engine::TweenAnchorPosX;
    using engine::TweenAnchorPosY;
    engine::GameObject& object = toast ? *toast : gameObject();
    switch (showType) {
        case ToastShowType::FadeIn:
            if (!canvasGroup) return;
            // The start value is set now, while the sequence is being built, so the toast is not
            // seen in its final state before the tween begins. The scale and move cases do the
            // same.
            canvasGroup->alpha = 0.0f;
            s.Append(engine::TweenFade(*canvasGroup, 1.0f, inTime));
            return;
        case ToastShowType::ScaleOut:
            object.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
            s.Append(engine::TweenScale(object.transform(), 1.0f, inTime));
            return;
        case ToastShowType::MoveInFromTop:
        case ToastShowType::MoveInFromBottom:
            if (!toastRect) return;
            // Positive y is up, so the top start is +OffScreen(1) and the bottom one its negative.
            // Only y changes; x stays as the asset placed it.
            toastRect->anchoredPosition.y = showType == ToastShowType::MoveInFromTop ? OffScreen(1) : -OffScreen(1);
            s.Append(TweenAnchorPosY(*toastRect, 0.0f, inTime).SetEase(showEaseType));
            return;
        case ToastShowType::MoveInFromLeft:
        case ToastShowType::MoveInFromRight:
            if (!toastRect) return;
            toastRect->anchoredPosition.x = showType == ToastShowType::MoveInFromRight ? OffScreen(0) : -OffScreen(0);
            s.Append(TweenAnchorPosX(*toastRect, 0.0f, inTime).SetEase(showEaseType));
            return;
        default:
            // Nothing is appended here, so the sequence begins with the pause.
            engine::Log::Warning("Undefined show type.");
            return;
    }
}

void Toast::AddHide(engine::Sequence& s) {
    using engine::TweenAnchorPosX;
    using engine::TweenAnchorPosY;
    engine::GameObject& object = toast ? *toast : gameObject();
    switch (hideType) {
        case ToastHideType::FadeOut:
            // Unlike the scale and the moves, the fade does not use hideEaseType.
            if (canvasGroup) s.Append(engine::TweenFade(*canvasGroup, 0.0f, outTime));
            return;
        case ToastHideType::ScaleDown:
            s.Append(engine::TweenScale(object.transform(), 0.0f, outTime).SetEase(hideEaseType));
            return;
        case ToastHideType::MoveOutToBOTTOM:
            // The offset is worked out while the sequence is built, so a change of screen size
            // during the stay does not alter it.
            if (toastRect) s.Append(TweenAnchorPosY(*toastRect, -OffScreen(1), outTime).SetEase(hideEaseType));
            return;
        case ToastHideType::MoveOutToTop:
            if (toastRect) s.Append(TweenAnchorPosY(*toastRect, OffScreen(1), outTime).SetEase(hideEaseType));
            return;
        case ToastHideType::MoveOutToRight:
            if (toastRect) s.Append(TweenAnchorPosX(*toastRect, OffScreen(0), outTime).SetEase(hideEaseType));
            return;
        case ToastHideType::MoveOutToLeft:
            if (toastRect) s.Append(TweenAnchorPosX(*toastRect, -OffScreen(0), outTime).SetEase(hideEaseType));
            return;
        default:
            engine::Log::Warning("Undefined hide type.");
            return;
    }
}

}  // namespace tamblin
