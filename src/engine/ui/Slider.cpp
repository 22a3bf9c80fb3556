/*
 * Turns pointer positions into a value between two limits and shows that value by moving anchors.
 * A press or drag becomes a fraction along the area, then a value that is clamped, stored, drawn
 * and reported. The anchors are also rewritten each frame from the stored value, so direct writes
 * to it show up, though without notifying listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::Clamp(float v) const {
    // The limits may be given in descending order, while std::clamp needs low before high.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v, bool notify) {
    v = Clamp(v);
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Works for descending limits too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((Clamp(value) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f), notify);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = handleRect ? handleRect->parentRect() : (fillRect ? fillRect->parentRect() : nullptr);
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    area->SyncUp();
    Rect r = area->rect();
    Vec2 local = area->ScreenToLocal(eventData.position);
    float length = axis() == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // The rectangle is relative to its pivot: 200 wide with a centred pivot starts at -100, so a
    // local x of 50 gives 150 / 200 = 0.75.
    float t = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::UpdateVisuals() {
    value = Clamp(value);
    float n = normalizedValue();
    int a = axis();
    if (fillRect) {
        Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        // A reversed fill grows from the far end: at 0.3 it spans anchors 0.7 to 1.
        if (reversed()) At(min, a) = 1.0f - n;
        else At(max, a) = n;
        fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        At(min, a) = At(max, a) = reversed() ? 1.0f - n : n;
        handleRect->SetAnchors(min, max);
    }
}

}  // namespace engine
