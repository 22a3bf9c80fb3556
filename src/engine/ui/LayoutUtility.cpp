/*
 * Answers size queries by asking the layout element first, then the layout group, then, for the
 * preferred size only, the graphics. Each value falls through by itself, so an element may set one
 * size and leave the others to the group, whose own answer may query its children through here
 * again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
LayoutElement* Element(const RectTransform& rect) {
    auto* e = rect.GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
LayoutGroup* Group(const RectTransform& rect) {
    auto* g = rect.GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
float Own(const RectTransform& rect, int axis) {
    for (Graphic* g : rect.gameObject().GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        // The first enabled graphic that reports a size decides; later ones are not asked.
        if (auto s = g->preferredSize()) return axis == 0 ? s->x : s->y;
    }
    return 0.0f;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (LayoutElement* e = Element(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero counts as set and hides the group's minimum.
        if (v >= 0.0f) return v;
    }
    if (LayoutGroup* g = Group(rect)) return g->MinSize(axis);
    return 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    if (LayoutElement* e = Element(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // The minimum wins over a smaller preferred size: a minimum of 120 and a preferred size of
        // 80 give 120.
        if (v >= 0.0f) return std::max(min, v);
    }
    if (LayoutGroup* g = Group(rect)) return std::max(min, g->PreferredSize(axis));
    return std::max(min, Own(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (LayoutElement* e = Element(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.0f) return v;
    }
    if (LayoutGroup* g = Group(rect)) return g->FlexibleSize(axis);
    return 0.0f;
}

}  // namespace engine
