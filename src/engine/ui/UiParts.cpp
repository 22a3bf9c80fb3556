/*
 * Sorts an object's components into typed lists with one pass of casts and keeps the result per
 * object. A lookup compares the stored components version with the object's own and sorts again
 * only when they differ.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiPartsIndex& UiPartsIndex::Of(World& world) { return PerWorld<UiPartsIndex>(world); }

const UiParts& UiPartsIndex::Of(const GameObject& o) {
    auto found = entries_.find(&o);
    if (found != entries_.end() && found->second.componentsVersion == o.componentsVersion()) return found->second.parts;
    // Entries of objects that are gone are never asked for again; they go when they pile up.
    if (entries_.size() > 2 * world_.objects().size() + 256) {
        // With 100 objects in the world this happens once more than 456 entries are held. Live
        // objects are dropped too and are sorted again when next asked for.
        entries_.clear();
        // Clearing invalidates the iterator, so it must be reset before the test below.
        found = entries_.end();
    }
    if (found == entries_.end()) found = entries_.try_emplace(&o).first;
    found->second.componentsVersion = o.componentsVersion();
    UiParts& parts = found->second.parts;
    // An outdated entry is reused, so its old pointers must go before the lists are filled again.
    parts = UiParts{};
    for (const auto& owned : o.components()) {
        Component* c = owned.get();
        if (auto* r = dynamic_cast<RectTransform*>(c)) parts.rects.push_back(r);
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) parts.fitters.push_back(f);
        else if (auto* l = dynamic_cast<LayoutGroup*>(c)) parts.layoutGroups.push_back(l);
        // A new chain starts here, so a component already listed above is still tested as a mask,
        // canvas, group or graphic.
        if (auto* m = dynamic_cast<RectMask2D*>(c)) parts.masks.push_back(m);
        else if (auto* cv = dynamic_cast<Canvas*>(c)) parts.canvases.push_back(cv);
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) parts.groups.push_back(g);
        if (auto* g = dynamic_cast<Graphic*>(c)) parts.graphics.push_back(g);
    }
    return parts;
}

}  // namespace engine
