#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Layout(RectTransform& rect) {
    GameObject& o = rect.gameObject();
    if (!o.activeSelf() || o.isDestroying()) return;
    for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>()) {
        if (f->enabled()) f->Fit();
    }
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) g->SetLayout();
    }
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
