/*
 * Owns an object's components, keeps its links to parent and children, and turns changes of active
 * state into lifecycle calls. SetActive and SetParent compare the state in the hierarchy before
 * and after, and PropagateActive carries a difference down the tree. Activation and deactivation
 * end in ActivateComponent and DeactivateComponent, whose flags let Awake run once and make
 * OnEnable and OnDisable alternate.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/log/Assert.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A failing lifecycle call is logged and the world goes on.
template <class Fn>
void Guard(const char* what, const GameObject& owner, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{0} of a component on '{1}' failed: {2}", what, owner.name, e.what());
    }
}
}  // namespace

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), world_(world), transform_(*this), componentsVersion_(world.structureVersion()) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's flag counts; that of an object with a parent is ignored.
    return root->persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    bool after = activeInHierarchy();
    // Under an inactive parent the state is false both before and after, so only the flag changes
    // and no lifecycle call is made.
    if (before != after) PropagateActive(after);
}

void GameObject::PropagateActive(bool nowActive) {
    std::vector<Component*> list;
    // Copied because a lifecycle call may attach a component, and growing components_ would
    // invalidate a loop over it. The children are copied below for the same reason.
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (c->destroying_) continue;
        if (nowActive) {
            ActivateComponent(*c);
        } else {
            DeactivateComponent(*c);
        }
    }
    if (!nowActive) {
        // Covers the components skipped above as well. SetEnabled(false) does not come through
        // here, so disabling one component does not stop its routines by this path.
        for (Component* c : list) world_.routines().StopAll(*c);
    }
    std::vector<GameObject*> kids = children_;
    for (GameObject* child : kids) {
        // Children whose own flag is off stay inactive either way.
        if (child->activeSelf_) child->PropagateActive(nowActive);
    }
}

void GameObject::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so Awake does not run again if it toggles its own component or
        // throws.
        c.awoken_ = true;
        Guard("Awake", *this, [&] { c.Awake(); });
    }
    // Tested after Awake, which may have disabled or destroyed the component or deactivated the
    // object. A disabled component therefore gets Awake but not OnEnable.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && activeInHierarchy()) {
        c.enabledCalled_ = true;
        Guard("OnEnable", *this, [&] { c.OnEnable(); });
    }
}

void GameObject::DeactivateComponent(Component& c) {
    // A component that never had OnEnable gets no OnDisable.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Guard("OnDisable", *this, [&] { c.OnDisable(); });
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool awaken) {
    Component* raw = component.get();
    // Has to be set before activation, since Awake and OnEnable may use gameObject() and
    // transform().
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_.NoteStructureChange();
    componentsVersion_ = world_.structureVersion();
    if (awaken && activeInHierarchy()) ActivateComponent(*raw);
    return raw;
}

// Serves components attached with `awaken` off: they are all in place before the first Awake runs
// and can find each other. Those already enabled are not called again.
void GameObject::WakeComponents() {
    if (!activeInHierarchy()) return;
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (!c->destroying_) ActivateComponent(*c);
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && !TAMBLIN_ASSERT(&newParent->world_ == &world_, "a parent in another world")) return;
    // The walk starts at the new parent itself, so it refuses the object as its own parent as well
    // as any descendant. A cycle would leave upward walks such as activeInHierarchy without an
    // end.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot make '{0}' a child of its own descendant", name);
            return;
        }
    }
    // Read before the links change, because the world position and rotation depend on the old
    // parent.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    transform_.Touch();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // Done last, so lifecycle calls see the new parent and the final position. An active object
    // moved under an inactive parent is deactivated here.
    bool isActive = activeInHierarchy();
    if (wasActive != isActive) PropagateActive(isActive);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    // Looks at direct children only, active or not; of several with the same name the earliest in
    // the list is returned.
    for (GameObject* c : children_) {
        if (c->name == childName) return c;
    }
    return nullptr;
}

}  // namespace engine
