#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Layout(RectTransform& rect) {
    GameObject& o = rect.gameObject();
    if (!o.activeSelf() || o.isDestroying()) return;
    // Its own size first, then its children's places.
    std::vector<LayoutGroup*> groups;
    for (const auto& owned : o.components()) {
        Component* c = owned.get();
        if (c->isDestroying() || !c->enabled() || dynamic_cast<RectTransform*>(c)) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) f->Fit();
        else if (auto* g = dynamic_cast<LayoutGroup*>(c)) groups.push_back(g);
    }
    for (LayoutGroup* g : groups) g->SetLayout();
    for (GameObject* child : o.children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) Layout(*rt);
    }
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Layout(root);
    root.SyncTree();
}

}  // namespace engine
