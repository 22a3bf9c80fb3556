/*
 * Supplies what the concrete groups share: which children take part, where an aligned block
 * starts, and how a child is pinned at a distance from the parent's top-left corner. Positions are
 * written into the child's RectTransform fields.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    // Adds the missing component, so even this const call can change the object.
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled layout element has no say, so its ignoreLayout does not take the child out.
        if (element && element->enabled() && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Rebuild() { LayoutRebuilder::Rebuild(rectTransform()); }

float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The alignment value counts through a grid of three by three: 5 gives column 2 and row 1, so
    // 1.0 across and 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    // Negative when the block is too big; centred, it then sticks out equally at both ends.
    float surplus = available - (required + paddingTotal(axis));
    return paddingStart(axis) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (axis == 0) child.sizeDelta.x = size;
    else child.sizeDelta.y = size;
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // Anchored at the parent's top-left corner on this axis; size from the current rectangle.
    if (axis == 0) {
        // Read before the anchors change, because the width depends on their spread. Once they
        // coincide, sizeDelta alone is the width.
        float width = child.rect().width;
        child.anchorMin.x = child.anchorMax.x = 0.0f;
        child.sizeDelta.x = width;
        child.anchoredPosition.x = pos + width * child.pivot.x;
    } else {
        float height = child.rect().height;
        child.anchorMin.y = child.anchorMax.y = 1.0f;
        child.sizeDelta.y = height;
        // Local y points up while pos counts down. With pos 10, height 40 and a pivot of 0.5 the
        // result is -30.
        child.anchoredPosition.y = -pos - height * (1.0f - child.pivot.y);
    }
}

}  // namespace engine
