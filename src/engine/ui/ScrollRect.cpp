/*
 * Moves a content rectangle under a view by rewriting its anchored position: from drags, from
 * code, and from leftover velocity each frame. Both rectangles are measured in the view's local
 * space, and the offset that would bring the content back over the view drives clamping, rubber
 * resistance and the spring return. The cached bounds are shared by these steps, so UpdateBounds
 * has to run before an offset or a normalized position is worked out, and again once the content
 * has moved. LateUpdate closes the frame by comparing against its last snapshot and notifying
 * listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past an edge actually moves: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result levels off towards the view's size: with a view of 100, an overshoot of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a non-negative x, so a long frame cannot
    // make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two tests agree when the step has passed the target; the motion then ends exactly there
    // instead of swinging to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view || !content) {
        viewBounds_ = contentBounds_ = {};
        return;
    }
    // The anchored position may have just been written, and the corners below are read through the
    // Transform, so it is synced first.
    content->SyncUp();
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};

    Vec3 corners[4];
    content->GetWorldCorners(corners);
    // The box starts inside out so that the first corner replaces both limits.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (const Vec3& c : corners) {
        // Passing the corners through the view's space takes in the content's own scale and
        // rotation; the result is the axis-aligned box around them.
        Vec2 p = view->ScreenToLocal(c.xy());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown about the content's pivot.
    Vec2 size = hi - lo;
    Vec2 centre = (lo + hi) * 0.5f;
    Vec2 viewSize = viewBounds_.size();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0.0f) {
            // The pivot decides which edge stays put. Content 0..60 in a view of 100 with pivot 1
            // has an excess of 40: the centre goes from 30 to 10 and the box becomes -40..60, top
            // edge unmoved.
            At(centre, axis) -= excess * (At(content->pivot, axis) - 0.5f);
            At(size, axis) = At(viewSize, axis);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction to add so that no gap shows after the content moves by `delta`. With a view
// of 0..100 and content that would lie at 10..210, the x offset is -10. An axis that is switched
// off gets no correction.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = contentBounds_.min + delta;
    Vec2 max = contentBounds_.max + delta;
    if (horizontal) {
        if (min.x > viewBounds_.min.x) offset.x = viewBounds_.min.x - min.x;
        else if (max.x < viewBounds_.max.x) offset.x = viewBounds_.max.x - max.x;
    }
    if (vertical) {
        if (max.y < viewBounds_.max.y) offset.y = viewBounds_.max.y - max.y;
        else if (min.y > viewBounds_.min.y) offset.y = viewBounds_.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    if (!content) return;
    // A locked axis keeps its present position whatever the caller worked out for it.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    UpdateBounds();
}

float ScrollRect::NormalizedOn(int axis) const {
    float contentSize = At(contentBounds_.size(), axis);
    float viewSize = At(viewBounds_.size(), axis);
    float viewMin = At(viewBounds_.min, axis);
    float contentMin = At(contentBounds_.min, axis);
    // Content that fits has nothing to scroll and would divide by zero below, so the answer is
    // just one end or the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // For a view of 0..100 and content at -50..150 this is 50 / 100 = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    return NormalizedOn(0);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return NormalizedOn(1);
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // With 300 of content in a view of 0..100, 200 is hidden, so a value of 0.25 wants the
    // content's low edge at -50.
    float contentMinWanted = At(viewBounds_.min, axis) - value * hidden;
    Vec2 position = content->anchoredPosition;
    At(position, axis) += contentMinWanted - At(contentBounds_.min, axis);
    // Moves of 0.01 units or less are dropped, and the velocity on that axis then survives.
    if (std::fabs(At(position, axis) - At(content->anchoredPosition, axis)) > 0.01f) {
        content->anchoredPosition = position;
        At(velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!view || !content) return;
    UpdateBounds();
    // Each drag event is measured from this starting pair rather than from the previous event, so
    // rounding and edge corrections do not build up.
    pointerStartLocal_ = view->ScreenToLocal(eventData.position);
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!dragging_ || !view || !content) return;
    UpdateBounds();
    Vec2 position = contentStart_ + (view->ScreenToLocal(eventData.position) - pointerStartLocal_);
    // The bounds describe the content where it is now, so the offset is asked for the remaining
    // move and not for the whole drag.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The position now sits on the edge; taking away the damped offset lets it stick out
        // again. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0.0f && !dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float current = At(content->anchoredPosition, axis);
                // The velocity doubles as the spring's state, so a glide that runs past an edge
                // carries its speed into the return.
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is about 367 after half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                At(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // Corrected before it is applied, so clamped content does not show a gap for a frame.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dt > 0.0f && dragging_ && inertia && hasPrev_) {
        // Uses the position from the last snapshot, so it must come before prevPosition_ is
        // refreshed below. Blending by dt * 10 evens out jerky pointer movement.
        Vec2 newVelocity = (content->anchoredPosition - prevPosition_) / dt;
        velocity = Vec2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (!hasPrev_ || viewBounds_ != prevView_ || contentBounds_ != prevContent_ ||
        content->anchoredPosition != prevPosition_) {
        // The first pass just records the starting state; listeners are not called for it.
        bool first = !hasPrev_;
        hasPrev_ = true;
        prevView_ = viewBounds_;
        prevContent_ = contentBounds_;
        prevPosition_ = content->anchoredPosition;
        if (!first) onValueChanged.Invoke({NormalizedOn(0), NormalizedOn(1)});
    }
}

}  // namespace engine
