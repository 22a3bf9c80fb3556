/*
 * Walks the object trees under the canvases to build a flat list of visible graphics, each with
 * its alpha, clip, sorting and raycast flag resolved. Drawing and pointer hits both work from such
 * lists, so they agree on what is visible and where. Two frame hooks drive it: one refreshes
 * layout and then processes input, the other refreshes again and draws. Each canvas that starts a
 * sort group is walked separately, taking over what the objects above it pass down.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/ComponentCache.h"
#include "engine/core/PerWorld.h"
#include "engine/input/Input.h"
#include "engine/render/FrameDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
// No clip yet means unlimited, so `b` is taken whole. Rectangles that don't meet give a size of
// zero, not a negative one: x from 0 to 10 against 20 to 25 gives x0 = 20, x1 = 10 and width 0.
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

// The sort group being walked: its canvas and the sorting all its graphics draw with.
struct Group {
    Canvas* canvas;
    int layer;
    int order;
};

// An object's first canvas and mask that are not being destroyed.
struct Parts {
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
};

Parts PartsOf(const UiParts& ui) { return Parts{FirstLive(ui.canvases), FirstLive(ui.masks)}; }

// Folds one object's canvas groups and mask into the state passed down from above.
void Apply(const UiParts& ui, const Parts& parts, WalkState& s) {
    for (CanvasGroup* g : ui.groups) {
        if (g->isDestroying() || !g->enabled()) continue;
        // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25. A group that ignores its
        // parents replaces the product, which also discards earlier groups on the same object.
        s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
        s.blocksRaycasts = g->ignoreParentGroups ? g->blocksRaycasts : (s.blocksRaycasts && g->blocksRaycasts);
    }
    if (parts.mask && parts.mask->enabled()) {
        if (auto* rt = FirstLive(ui.rects)) s.clip = Intersect(s.clip, rt->screenRect());
    }
}

// Adds the graphics of `o` and its descendants in drawing order, parents before children. The
// state is passed by value, so what one child applies never reaches its siblings.
void Walk(GameObject& o, UiPartsIndex& index, const Group& group, WalkState s, bool isStart, std::vector<UiSystem::Visit>& out) {
    if (!o.activeSelf() || o.isDestroying()) return;
    // This reference holds only until the next index lookup, so all use of it must come before the
    // recursion into the children.
    const UiParts& ui = index.Of(o);
    Parts parts = PartsOf(ui);
    if (parts.canvas) {
        if (!parts.canvas->enabled()) return;
        if (!isStart && parts.canvas->overrideSorting) return;  // draws in a group of its own
    }
    // Applied before the object's own graphics are added, so its groups and mask affect them as
    // well as the children.
    Apply(ui, parts, s);
    for (Graphic* g : ui.graphics) {
        if (!g->isDestroying() && g->enabled()) out.push_back({g, group.canvas, s.alpha, s.clip, group.layer, group.order, s.blocksRaycasts});
    }
    // A nested canvas that doesn't override sorting keeps the same group, so its graphics carry
    // the group's canvas, layer and order.
    for (GameObject* child : o.children()) Walk(*child, index, group, s, false, out);
}

// What the objects above a nested group's canvas pass down to it.
WalkState Inherited(const GameObject& start, UiPartsIndex& index) {
    WalkState s;
    if (const GameObject* parent = start.parent()) {
        // The recursion comes first for two reasons: outer objects must be applied before inner
        // ones, and it makes index lookups that could invalidate a reference taken earlier. The
        // start object itself is left out because Walk applies it.
        s = Inherited(*parent, index);
        const UiParts& ui = index.Of(*parent);
        Apply(ui, PartsOf(ui), s);
    }
    return s;
}
}  // namespace

UiSystem::UiSystem(World& world) : world_(world), events_(*this) {
    world.AddFrameHook(FramePhase::BeforeUpdate, [this] {
        // Layout must be current before the pointer is tested against it.
        Refresh();
        events_.Process(world_.input());
    });
    world.AddFrameHook(FramePhase::Render, [this] {
        // Updates may have moved or changed widgets since the first refresh.
        Refresh();
        Render(FrameDrawList(world_));
    });
}

UiSystem& UiSystem::Of(World& world) { return PerWorld<UiSystem>(world); }

void UiSystem::Refresh() {
    for (Canvas* c : canvases_.Of(world_)) {
        // Nested canvases are skipped because the pass over their root's tree covers them.
        if (!ComponentCache<Canvas>::Live(*c) || !c->enabled() || !c->isRootCanvas()) continue;
        c->FitToScreen();
        RectTransform& root = c->rectTransform();
        root.SyncTree();  // outside moves first, so a layout group's placement wins over them
        LayoutRebuilder::Rebuild(root);
    }
}

std::vector<UiSystem::Visit> UiSystem::CollectGraphics() const {
    std::vector<Visit> out;
    CollectGraphics(out);
    return out;
}

void UiSystem::CollectGraphics(std::vector<Visit>& out) const {
    out.clear();
    UiPartsIndex& parts = UiPartsIndex::Of(world_);
    for (Canvas* c : canvases_.Of(world_)) {
        if (!ComponentCache<Canvas>::Live(*c) || !c->enabled() || !c->startsSortGroup()) continue;
        // A root canvas starts from the defaults: full alpha, raycasts blocked, no clip. A nested
        // one has objects above it whose alpha and clip still count, although its sorting is its
        // own.
        WalkState s = c->isRootCanvas() ? WalkState{} : Inherited(c->gameObject(), parts);
        Walk(c->gameObject(), parts, Group{c, c->drawSortingLayer(), c->drawSortingOrder()}, s, true, out);
    }
}

void UiSystem::Render(DrawList& list) const {
    CollectGraphics(drawn_);
    for (const Visit& v : drawn_) {
        // An empty clip hides the graphic completely, while an absent clip means it is drawn
        // unclipped.
        if (v.clip && (v.clip->width <= 0.0f || v.clip->height <= 0.0f)) continue;
        GraphicContext context{list, v.sortingLayer, v.sortingOrder, v.alpha, v.clip};
        v.graphic->Populate(context);
    }
}

bool UiSystem::Hits(const Visit& v, Vec2 screen, bool collectedEarlier) {
    if (!v.graphic->raycastTarget || !v.blocksRaycasts) return false;
    // A handler earlier in the frame may have hidden or destroyed it.
    if (collectedEarlier && (v.graphic->isDestroying() || !v.graphic->isActiveAndEnabled())) return false;
    if (v.clip && !v.clip->Contains(screen)) return false;
    return v.graphic->Raycast(screen);
}

// Drawn later means on top: by sorting layer, then order, then drawing order.
static bool Above(const UiSystem::Visit& a, size_t aIndex, const UiSystem::Visit& b, size_t bIndex) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    // Layer outranks order: layer 1 with order 0 is above layer 0 with order 50.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return aIndex > bIndex;
}

std::vector<UiSystem::Visit> UiSystem::RaycastAll(Vec2 screen, const std::vector<Visit>* given) const {
    std::vector<std::pair<size_t, Visit>> hits;
    std::vector<Visit> collected;
    if (!given) collected = CollectGraphics();
    const std::vector<Visit>& visits = given ? *given : collected;
    for (size_t i = 0; i < visits.size(); ++i) {
        // The index is kept with the hit because std::sort may reorder equals, and drawing order
        // has to settle ties in layer and order.
        if (Hits(visits[i], screen, given != nullptr)) hits.emplace_back(i, visits[i]);
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return Above(a.second, a.first, b.second, b.first); });
    std::vector<Visit> out;
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

GameObject* UiSystem::Raycast(Vec2 screen, const std::vector<Visit>* given) const {
    // Uses a buffer separate from the one being drawn, so a raycast never overwrites the draw
    // pass's list.
    if (!given) CollectGraphics(raycast_);
    const std::vector<Visit>& visits = given ? *given : raycast_;
    const Visit* top = nullptr;
    size_t topIndex = 0;
    for (size_t i = 0; i < visits.size(); ++i) {
        if (!Hits(visits[i], screen, given != nullptr)) continue;
        // Only the topmost hit is wanted, so one pass keeps the best so far instead of sorting.
        if (!top || Above(visits[i], i, *top, topIndex)) {
            top = &visits[i];
            topIndex = i;
        }
    }
    return top ? &top->graphic->gameObject() : nullptr;
}

}  // namespace engine
