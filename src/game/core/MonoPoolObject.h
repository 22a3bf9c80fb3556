#pragma once
// Base of pooled list elements: what a pool calls when it makes, hands out, takes back and drops one.

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace tamblin {

class MonoPoolObject : public engine::Component {
public:
    // Looks up this element's rectangle.
    virtual void OnInit();
    // Activates the element's object when `autoActive` is true.
    virtual void OnRevive(bool autoActive);
    // Forgets the rectangle; the object itself is left alone.
    virtual void OnDispose();
    // Deactivates the element's object and detaches it from its parent.
    virtual void OnKill();

    // Re-parents the element without keeping its world position.
    void SetParent(engine::GameObject* parent);

    engine::RectTransform* myRectTransform = nullptr;
};

}  // namespace tamblin
