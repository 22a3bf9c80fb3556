/*
 * Sizes and places a cell through its rect transform, if it has one; anchoring to the parent's
 * top-left corner makes downward positions negative.
 */
#include "game/levels/ScrollGridViewElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tamblin {

void ScrollGridViewElement::SetSize(engine::Vec2 size) {
    if (myRectTransform) myRectTransform->sizeDelta = size;
}

void ScrollGridViewElement::UpdatePosition(engine::Vec2 position) {
    if (!myRectTransform) return;
    myRectTransform->anchorMin = myRectTransform->anchorMax = {0.0f, 1.0f};
    myRectTransform->anchoredPosition = position;
}

}  // namespace tamblin
