#pragma once
// The minimum, preferred and flexible sizes of a widget along an axis (0 x, 1 y): a layout
// element's values where set, else what a layout group on it needs for its children, else the
// size of its text or sprite; 0 (flexible 0) when nothing says.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
