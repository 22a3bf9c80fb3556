#pragma once
// Settings for a whole subtree of widgets: its alpha multiplies down the tree with the groups above
// (unless it ignores them), and it can make every widget below non-interactable or let pointer
// hits fall through to what lies behind.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on `object` and above it.
    static float AlphaAt(const GameObject& object);
    // False when an enabled group on or above `object` is not interactable.
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
