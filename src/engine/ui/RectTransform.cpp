/*
 * Works out rectangles from anchors, size and pivot, and keeps each Transform in step with them.
 * Sizes come from the chain of parent rectangles and never from Transforms, while positions go
 * both ways: Sync writes the anchored position out and takes in moves made directly on the
 * Transform. Screen queries go through the Transform, so they reflect the last sync.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParts.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

// The pivot is the origin of the result. With a parent width of 400, anchors at 0.25 and 0.75 and
// a sizeDelta.x of -20, the width is 180, and a pivot of 0.5 puts the left edge at -90.
Rect RectTransform::RectIn(const Rect* parentRect) const {
    Vec2 size = sizeDelta;
    if (parentRect) {
        size.x += parentRect->width * (anchorMax.x - anchorMin.x);
        size.y += parentRect->height * (anchorMax.y - anchorMin.y);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    RectTransform* parent = parentRect();
    if (!parent) return RectIn(nullptr);
    // Climbs to the topmost rectangle on each call, which is why the tree sync passes rectangles
    // down instead.
    Rect pr = parent->rect();
    return RectIn(&pr);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->rect().size() : Vec2{};
    // Reverses the sum in RectIn: a size of 300 in a parent of 400 with anchors at 0 and 1 stores
    // -100.
    if (axis == 0) sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

// The point in the parent's local space from which anchoredPosition is measured: the pivot's share
// of the way between the anchors.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

void RectTransform::Sync() {
    // A root rect (the canvas's, or one under a plain object) keeps its Transform as it is.
    RectTransform* parent = parentRect();
    if (parent) SyncIn(parent->rect());
}

void RectTransform::SyncIn(const Rect& parentRect) {
    Transform& t = transform();
    Vec3 local = t.localPosition();
    Vec2 reference = AnchorReference(parentRect);
    // The Transform hands back exactly what was written, so any difference is a move from outside.
    if (hasWritten_ && (local.x != written_.x || local.y != written_.y)) {
        anchoredPosition = Vec2{local.x, local.y} - reference;
    }
    Vec2 target = reference + anchoredPosition;
    // Writes only on a real change and leaves z as it was.
    if (target.x != local.x || target.y != local.y) t.SetLocalPosition({target.x, target.y, local.z});
    // Recorded even when nothing was written, so the next sync compares against the current place.
    written_ = target;
    hasWritten_ = true;
}

void RectTransform::SyncTree() {
    // Each rectangle is worked out once, from its parent's, on the way down.
    RectTransform* parent = parentRect();
    Rect own;
    if (parent) {
        Rect pr = parent->rect();
        SyncIn(pr);
        own = RectIn(&pr);
    } else {
        own = RectIn(nullptr);
    }
    SyncChildren(own);
}

void RectTransform::SyncChildren(const Rect& own) {
    UiPartsIndex& index = UiPartsIndex::Of(gameObject().world());
    for (GameObject* child : gameObject().children()) {
        auto* rt = FirstLive(index.Of(*child).rects);
        if (!rt) continue;
        rt->SyncIn(own);
        // SyncIn may change the anchored position but not the size, so the rectangle can be taken
        // after it.
        rt->SyncChildren(rt->RectIn(&own));
    }
}

void RectTransform::SyncUp() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    // The chain was gathered from this widget upwards, so walking it backwards syncs ancestors
    // first. Siblings are left alone.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return transform().TransformPoint({local.x, local.y, 0.0f}).xy(); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    // Uses the widget's own depth, so an unrotated widget gets a point in its own plane.
    Vec3 world{screen.x, screen.y, transform().position().z};
    return transform().InverseTransformPoint(world).xy();
}

ScreenMap RectTransform::screenMap() const {
    Vec2 origin = LocalToScreen({0.0f, 0.0f});
    // The images of the origin and of one unit along each axis carry position, rotation and scale,
    // so many points can be mapped without going through the Transform again.
    return {origin, LocalToScreen({1.0f, 0.0f}) - origin, LocalToScreen({0.0f, 1.0f}) - origin};
}

// Order is bottom left, top left, top right, bottom right, as seen in local space.
void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    ScreenMap map = screenMap();
    out[0] = map({r.x, r.y});
    out[1] = map({r.x, r.y + r.height});
    out[2] = map({r.x + r.width, r.y + r.height});
    out[3] = map({r.x + r.width, r.y});
}

// The upright box around the four corners; for a rotated widget it is larger than the widget
// itself.
ScreenRect RectTransform::screenRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Testing in local space keeps the hit exact for a widget turned in the screen plane, where
// screenRect would take in too much.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

}  // namespace engine
