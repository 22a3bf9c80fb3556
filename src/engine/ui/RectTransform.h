#pragma once
// The rectangle of a widget inside its parent's rectangle: anchors, pivot, anchored position and
// size. Scale and rotation are the object's own Transform's.
//
// The rect transform drives its object's Transform: the local position is the pivot's place
// relative to the parent's pivot, in the parent's units, so the ordinary transform chain maps widget
// points to world space, which for widgets is screen pixels (the canvas places itself so). When
// something else moves the Transform (a position tween, a re-parenting that keeps the world
// position), the next sync adopts that move into the anchored position.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;

// A rectangle in a widget's local space (relative to its pivot).
struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Stretches over the whole parent: anchors 0..1, no size delta, no offset.
    void Stretch();
    // Sets the size along an axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vec2 size);

    // This widget's rectangle, relative to its pivot, in its own units.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The parent's rect transform, or null at a root.
    RectTransform* parentRect() const;
    Canvas* canvas() const;  // the nearest canvas on or above this object

    // Local point (relative to the pivot) to world space (screen pixels), and back.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    // Corners in world space (screen pixels): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // The axis-aligned screen rectangle around the corners.
    ScreenRect screenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // Writes the object's local position from the rectangle, first adopting any outside move of
    // the Transform since the last write. SyncTree does this object and everything below it;
    // SyncUp does every rect transform above and then this one, so reads of the Transform are fresh.
    void Sync();
    void SyncTree();
    void SyncUp();

    void Awake() override { Sync(); }

private:
    Vec2 AnchorReference() const;  // where anchoredPosition (0, 0) puts the pivot, in parent units

    Vec2 written_{};
    bool hasWritten_ = false;
};

}  // namespace engine
