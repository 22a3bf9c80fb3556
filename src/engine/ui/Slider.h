#pragma once
// A selectable with a value between a minimum and a maximum that the player sets by pressing or
// dragging along it. The fill rectangle stretches from the start to the value, the handle sits at
// the value; both are children of an area whose rectangle the value is measured along.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {


enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    UiEvent<float> onValueChanged;

    // Clamps (and rounds, for whole numbers); listeners hear of a change unless `notify` is false.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Start() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();
    bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }
    int axis() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1; }
};

}  // namespace engine
