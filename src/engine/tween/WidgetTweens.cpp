/*
 * Each function builds its tween by handing TweenTo the component, a lambda that reads one member,
 * a lambda that writes it, the end value and the duration. The lambdas hold a plain pointer, so
 * they may run only while the component lives. Passing that same pointer as the first argument is
 * what ties the tween to the component.
 */
#include "engine/tween/WidgetTweens.h"

#include "engine/tween/TweenTo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween TweenAnchorPos(RectTransform& rect, Vec2 to, double duration) {
    RectTransform* r = &rect;
    return TweenTo(r, [r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; }, to,
                   duration);
}

// Reads and writes x alone, so a tween of y can run on the same rect at the same time without
// either undoing the other.
Tween TweenAnchorPosX(RectTransform& rect, float to, double duration) {
    RectTransform* r = &rect;
    return TweenTo(r, [r] { return r->anchoredPosition.x; }, [r](float x) { r->anchoredPosition.x = x; }, to,
                   duration);
}

Tween TweenAnchorPosY(RectTransform& rect, float to, double duration) {
    RectTransform* r = &rect;
    return TweenTo(r, [r] { return r->anchoredPosition.y; }, [r](float y) { r->anchoredPosition.y = y; }, to,
                   duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, double duration) {
    RectTransform* r = &rect;
    return TweenTo(r, [r] { return r->sizeDelta; }, [r](Vec2 s) { r->sizeDelta = s; }, to, duration);
}

Tween TweenFade(CanvasGroup& group, float to, double duration) {
    CanvasGroup* g = &group;
    return TweenTo(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

Tween TweenFade(Graphic& graphic, float to, double duration) {
    Graphic* g = &graphic;
    return TweenTo(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

// Writes all four channels, so running it together with TweenFade on the same graphic makes both
// write the alpha.
Tween TweenColor(Graphic& graphic, Color to, double duration) {
    Graphic* g = &graphic;
    return TweenTo(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

Tween TweenFillAmount(Image& image, float to, double duration) {
    Image* i = &image;
    return TweenTo(i, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, to, duration);
}

}  // namespace engine
