#pragma once
// A scroll view: the player drags its content inside the viewport (the own rectangle when no
// viewport is set). Released, the content glides on with its velocity, slowing down (inertia), and
// an edge dragged past the viewport's comes back (elastic) or never passes it (clamped). Every
// change of the content's position, size or the view's size tells the listeners the normalized
// position: (0, 0) shows the bottom-left end of the content, (1, 1) the top-right end.
//
// The content is expected to be a direct child of the viewport.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {


enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the content takes to come back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    Vec2 velocity;                    // content units per second
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedOn(int axis) const;

    Bounds viewBounds_;
    Bounds contentBounds_;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    bool dragging_ = false;
    bool hasPrev_ = false;
    Vec2 prevPosition_;
    Bounds prevView_;
    Bounds prevContent_;
};

}  // namespace engine
