#pragma once
// Tweens of widgets: a rect transform's anchored position and size, a canvas group's alpha, a
// graphic's colour or alpha (images, raw images, texts) and an image's fill amount. Each is tied to
// its widget component and dies with it; KillTweens on the widget's game object stops them too.
// Scale and rotation of a widget are its transform's (TransformTweens.h).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween TweenAnchorPos(RectTransform& rect, Vec2 to, double duration);
Tween TweenAnchorPosX(RectTransform& rect, float to, double duration);
Tween TweenAnchorPosY(RectTransform& rect, float to, double duration);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, double duration);

Tween TweenFade(CanvasGroup& group, float to, double duration);
// The colour's alpha only; red, green and blue are left as they are at each step.
Tween TweenFade(Graphic& graphic, float to, double duration);
Tween TweenColor(Graphic& graphic, Color to, double duration);
Tween TweenFillAmount(Image& image, float to, double duration);

}  // namespace engine
