/*
 * Finds a canvas's place in its tree by walking up the parent objects, and derives its scale,
 * sorting and screen fit from that. Nothing is cached, so moving or disabling a canvas shows in
 * the next call. A canvas that starts no sort group passes the sorting question up until one that
 * does answers it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    UiSystem::Of(gameObject().world());
    if (isRootCanvas()) FitToScreen();
}

Canvas* Canvas::parentCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        // A disabled canvas is passed over, so a canvas with only disabled ones above it counts as
        // a root.
        if (c && c->enabled()) return c;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

bool Canvas::startsSortGroup() const { return overrideSorting || isRootCanvas(); }

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ComputeScaleFactor() : 1.0f;
    // A zero, negative or NaN factor becomes 1, since FitToScreen divides by the result.
    return s > 1e-6f ? s : 1.0f;
}

int Canvas::drawSortingLayer() const {
    // The parent can't be null here, because a canvas without one is a root and starts a sort
    // group.
    if (!startsSortGroup()) return parentCanvas()->drawSortingLayer();
    int layer = sortingLayer;
    if (!sortingLayerName.empty()) {
        if (auto v = SortingLayers::ValueOf(sortingLayerName)) layer = *v;
    }
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The root's render mode decides, not this canvas's own: layer 2 under an overlay root gives
    // 16777216 + 2 = 16777218.
    return root->renderMode == RenderMode::ScreenSpaceOverlay ? kOverlaySortingLayerBase + layer : layer;
}

int Canvas::drawSortingOrder() const { return startsSortGroup() ? sortingOrder : parentCanvas()->drawSortingOrder(); }

RectTransform& Canvas::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    // A screen 1080 wide at scale 1.5 gives a rect of 720 units, which the local scale below
    // brings back to 1080 pixels.
    rt.sizeDelta = {w / s, h / s};
    Transform& t = transform();
    t.SetLocalScale({s, s, 1.0f});
    t.SetRotation(0.0f);
    Vec3 p = t.position();
    t.SetPosition({w * 0.5f, h * 0.5f, p.z});
}

}  // namespace engine
