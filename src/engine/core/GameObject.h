#pragma once
// A named thing in the world: a transform, a tag, a layer, an active flag, children and components.
// The world owns every game object; others hold Ref<GameObject>.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents; with worldPositionStays the world position and rotation are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* FindChild(const std::string& childName) const;  // direct children only

    // Persistent objects survive scene loads (a root object and all below it).
    bool persistent() const;
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Attaches a component made elsewhere (the component registry); Awake runs now if the object is active.
    Component* Attach(std::unique_ptr<Component> component, bool awaken = true);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->isDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_) child->CollectComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component comes or goes; an object made where another was freed never
    // starts with the old one's number.
    uint64_t componentsVersion() const { return componentsVersion_; }

    // Runs Awake and OnEnable for components attached without them, if the object is active.
    void WakeComponents();
    // The JSON this object was built from, when it came from a scene or prefab; copies use it.
    std::shared_ptr<const nlohmann::json> source;

private:
    friend class World;
    friend class Component;

    void PropagateActive(bool nowActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

    World& world_;
    Transform transform_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;                  // not owned: the world owns every object
    std::vector<std::unique_ptr<Component>> components_;  // owned
    uint64_t componentsVersion_;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
