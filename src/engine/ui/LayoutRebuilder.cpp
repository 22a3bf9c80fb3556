/*
 * Walks a widget tree from parent to child, fitting and placing at each level, then copies the
 * result into the Transforms. Parents go first because a child's rectangle can depend on its
 * parent's.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
void Layout(RectTransform& rect, UiPartsIndex& index) {
    GameObject& o = rect.gameObject();
    if (!o.activeSelf() || o.isDestroying()) return;
    // Its own size first, then its children's places.
    const UiParts& parts = index.Of(o);
    for (ContentSizeFitter* f : parts.fitters) {
        if (!f->isDestroying() && f->enabled()) f->Fit();
    }
    for (LayoutGroup* g : parts.layoutGroups) {
        if (!g->isDestroying() && g->enabled()) g->SetLayout();
    }
    for (GameObject* child : o.children()) {
        // A child without a live RectTransform ends the walk on that branch.
        if (auto* rt = FirstLive(index.Of(*child).rects)) Layout(*rt, index);
    }
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Layout(root, UiPartsIndex::Of(root.gameObject().world()));
    // The layout pass changes RectTransform fields; this step moves the Transforms to match.
    root.SyncTree();
}

}  // namespace engine
