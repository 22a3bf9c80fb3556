/*
 * Lines children up along the main axis and fits them singly across it. Sizes gives each child's
 * minimum, preferred and flexible size; Total and FlexibleSize add these up on the main axis and
 * take the largest on the other. SetAlong shares out the group's size from those totals. Axis 0 is
 * x and axis 1 is y.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float SizeOf(const RectTransform& rt, int axis) { return axis == 0 ? rt.rect().width : rt.rect().height; }
}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::Sizes(const RectTransform& child,
                                                                                  int axis) const {
    ChildSizes s;
    if (controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        // Preferred is never below minimum, so growing from one to the other in SetAlong cannot
        // shrink a child.
        s.preferred = std::max(s.min, LayoutUtility::GetPreferredSize(child, axis));
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        s.min = s.preferred = SizeOf(child, axis);
        s.flexible = 0.0f;
    }
    // Raising to 1 gives children without a flexible size equal shares, while a larger flexible
    // size keeps its weight.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    auto children = rectChildren();
    float total = 0.0f;
    for (RectTransform* child : children) {
        ChildSizes s = Sizes(*child, axis);
        float size = preferred ? s.preferred : s.min;
        total = axis == mainAxis_ ? total + size : std::max(total, size);
    }
    // Three children with a spacing of 10 add 20. The empty check matters because size() - 1 is
    // unsigned and would wrap around.
    if (axis == mainAxis_ && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + paddingTotal(axis);
}

float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const {
    float total = 0.0f;
    for (RectTransform* child : rectChildren()) {
        float f = Sizes(*child, axis).flexible;
        total = axis == mainAxis_ ? total + f : std::max(total, f);
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetAlong(mainAxis_);
    SetAcross(1 - mainAxis_);
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
    float size = SizeOf(rectTransform(), axis);
    float totalMin = MinSize(axis);
    float totalPreferred = PreferredSize(axis);
    float totalFlexible = FlexibleSize(axis);

    float pos = paddingStart(axis);
    // Alignment moves the block only when no child is flexible, as flexible children use up the
    // spare space. Padding is taken off here because GetStartOffset adds it again.
    if (totalFlexible == 0.0f && totalPreferred < size) pos = GetStartOffset(axis, totalPreferred - paddingTotal(axis));
    // With totals of 100 and 200 and a size of 150 this is 0.5, so a child of 50 to 100 gets 75.
    // Equal totals give 0 instead of a division by zero.
    float minToPreferred = totalMin != totalPreferred ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0.0f;
    float perFlexible = (size > totalPreferred && totalFlexible > 0.0f) ? (size - totalPreferred) / totalFlexible : 0.0f;

    for (RectTransform* child : rectChildren()) {
        ChildSizes s = Sizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its own size but may have been given a larger cell, so the alignment
            // places it inside that cell.
            float offsetInCell = (childSize - SizeOf(*child, axis)) * alignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetAcross(int axis) {
    float size = SizeOf(rectTransform(), axis);
    float inner = size - paddingTotal(axis);
    for (RectTransform* child : rectChildren()) {
        ChildSizes s = Sizes(*child, axis);
        if (controls(axis)) {
            float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            SetChildAlongAxis(*child, axis, GetStartOffset(axis, required), required);
        } else {
            SetChildAlongAxis(*child, axis, GetStartOffset(axis, SizeOf(*child, axis)));
        }
    }
}

}  // namespace engine
