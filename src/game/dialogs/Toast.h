#pragma once
// A message that plays itself once: it comes in, stays, and goes out, on the game's scaled time,
// and is left hidden in place afterwards. Placed in screens and dialogs by asset data, which
// also sets its timings and animation types.

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/dialogs/ToastTypes.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace tamblin {

class Toast : public engine::Component {
public:
    engine::Ref<engine::GameObject> toast;  // the object that moves; this object when unset
    float inTime = 0.3f;
    float stayTime = 1.5f;
    float outTime = 0.3f;
    ToastShowType showType = ToastShowType::Default;
    ToastHideType hideType = ToastHideType::Default;
    engine::Ease showEaseType = engine::Ease::OutQuad;
    engine::Ease hideEaseType = engine::Ease::InQuad;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> toastRect;

    // Plays the toast as the asset set it up, unless Init has already played it.
    void Start() override;
    // Sets the label and the animation types, then plays.
    void Init(const std::string& textInfo, ToastShowType show, ToastHideType hide);
    // A Default show type becomes MoveInFromBottom; a Default hide type mirrors the show type.
    void SetShowAndHideType(ToastShowType show, ToastHideType hide);
    // The show animation, a pause of stayTime and the hide animation, as one sequence.
    void Show();

    const engine::Sequence& sequence() const { return sequence_; }

private:
    void LookUp();
    void AddShow(engine::Sequence& s);
    void AddHide(engine::Sequence& s);
    // Half of (the toast's size + the screen's size) along an axis, in the toast's canvas units:
    // the offset that puts the toast just off screen.
    float OffScreen(int axis) const;

    engine::Sequence sequence_;
    bool played_ = false;
};

}  // namespace tamblin
