#pragma once
// Base of the components that place the children of a widget: padding inside its rectangle, the
// alignment of the children as a block, and the sizes the group needs. Groups lay out every frame
// (children are placed top-down from the top-left corner: anchors and pivot of each child decide
// nothing but its own pivot's place), so changes show at the next frame; Rebuild does it at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    // Places the children now.
    void Rebuild();
    virtual void SetLayout() = 0;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int /*axis*/) const { return 0.0f; }

    RectTransform& rectTransform() const;
    // The active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    // Puts a child's edge `pos` from the start (left, or top) along `axis`, with `size` when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    // Where a block of `required` units (padding excluded) starts along `axis`, from the alignment.
    float GetStartOffset(int axis, float required) const;
    float alignmentOnAxis(int axis) const;
    float paddingStart(int axis) const { return static_cast<float>(axis == 0 ? padding.left : padding.top); }
    float paddingTotal(int axis) const { return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()); }
};

}  // namespace engine
