#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/PerWorld.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::optional<ScreenRect> Intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<ScreenRect> clip;
};

void Apply(const GameObject& o, WalkState& s) {
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
        s.blocksRaycasts = g->ignoreParentGroups ? g->blocksRaycasts : (s.blocksRaycasts && g->blocksRaycasts);
    }
    auto* mask = o.GetComponent<RectMask2D>();
    auto* rt = o.GetComponent<RectTransform>();
    if (mask && mask->enabled() && rt) s.clip = Intersect(s.clip, rt->screenRect());
}

void Walk(GameObject& o, Canvas& group, WalkState s, bool isStart, std::vector<UiSystem::Visit>& out) {
    if (!o.activeSelf() || o.isDestroying()) return;
    if (auto* c = o.GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (!isStart && c->overrideSorting) return;  // draws in a group of its own
    }
    Apply(o, s);
    int layer = group.drawSortingLayer();
    int order = group.drawSortingOrder();
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (g->enabled()) out.push_back({g, &group, s.alpha, s.clip, layer, order, s.blocksRaycasts});
    }
    for (GameObject* child : o.children()) Walk(*child, group, s, false, out);
}

// What the objects above a nested group's canvas pass down to it.
WalkState Inherited(const GameObject& start) {
    std::vector<const GameObject*> above;
    for (const GameObject* o = start.parent(); o; o = o->parent()) above.push_back(o);
    WalkState s;
    for (auto it = above.rbegin(); it != above.rend(); ++it) Apply(**it, s);
    return s;
}
}  // namespace

UiSystem::UiSystem(World& world) : world_(world), events_(*this) {
    world.AddFrameHook(FramePhase::BeforeUpdate, [this] {
        Refresh();
        events_.Process(world_.input());
    });
    world.AddFrameHook(FramePhase::Render, [this] {
        Refresh();
        Render(FrameDrawList(world_));
    });
}

UiSystem& UiSystem::Of(World& world) { return PerWorld<UiSystem>(world); }

void UiSystem::Refresh() {
    for (Canvas* c : world_.FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas()) continue;
        c->FitToScreen();
        RectTransform& root = c->rectTransform();
        root.SyncTree();
        LayoutRebuilder::Rebuild(root);
        root.SyncTree();
    }
}

std::vector<UiSystem::Visit> UiSystem::CollectGraphics() const {
    std::vector<Visit> out;
    for (Canvas* c : world_.FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->startsSortGroup()) continue;
        WalkState s = c->isRootCanvas() ? WalkState{} : Inherited(c->gameObject());
        Walk(c->gameObject(), *c, s, true, out);
    }
    return out;
}

void UiSystem::Render(DrawList& list) const {
    for (const Visit& v : CollectGraphics()) {
        if (v.clip && (v.clip->width <= 0.0f || v.clip->height <= 0.0f)) continue;
        GraphicContext context{list, v.sortingLayer, v.sortingOrder, v.alpha, v.clip};
        v.graphic->Populate(context);
    }
}

std::vector<UiSystem::Visit> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<std::pair<size_t, Visit>> hits;
    std::vector<Visit> visits = CollectGraphics();
    for (size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        if (!v.graphic->raycastTarget || !v.blocksRaycasts) continue;
        if (v.clip && !v.clip->Contains(screen)) continue;
        if (v.graphic->Raycast(screen)) hits.emplace_back(i, v);
    }
    // Drawn later means on top: by sorting layer, then order, then drawing order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.second.sortingLayer != b.second.sortingLayer) return a.second.sortingLayer > b.second.sortingLayer;
        if (a.second.sortingOrder != b.second.sortingOrder) return a.second.sortingOrder > b.second.sortingOrder;
        return a.first > b.first;
    });
    std::vector<Visit> out;
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

}  // namespace engine
