#pragma once
// The widget components of each object in a world (its rect transforms, canvases, masks, canvas
// groups, graphics, size fitters and layout groups, each in component order), sorted out once and
// looked up again until that object's components come or go, so the layout and drawing walks of
// every frame do no type tests. Doomed and disabled ones are kept: the walks tell them apart.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class ContentSizeFitter;
class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask2D;
class RectTransform;
class World;

struct UiParts {
    std::vector<RectTransform*> rects;
    std::vector<Canvas*> canvases;
    std::vector<RectMask2D*> masks;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> layoutGroups;
};

// The first of `items` not being destroyed, or null.
template <class T>
T* FirstLive(const std::vector<T*>& items) {
    for (T* c : items) {
        if (!c->isDestroying()) return c;
    }
    return nullptr;
}

class UiPartsIndex {
public:
    explicit UiPartsIndex(World& world) : world_(world) {}
    static UiPartsIndex& Of(World& world);

    // `o` must belong to this index's world. The answer holds until the next call, which may forget
    // every entry.
    const UiParts& Of(const GameObject& o);

private:
    struct Entry {
        uint64_t componentsVersion = 0;
        UiParts parts;
    };
    World& world_;
    std::unordered_map<const GameObject*, Entry> entries_;
};

}  // namespace engine
