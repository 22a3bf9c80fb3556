#pragma once
// A behaviour attached to a game object. The world calls its lifecycle methods in this order:
// Awake (once, when its object is first active), OnEnable, Start (before its first Update),
// FixedUpdate / Update / LateUpdate every step or frame, OnDisable, OnDestroy.

#include <string>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True while the component is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // True from the moment Destroy was called on it or on its object.
    bool isDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Runs a routine hosted by this component: it starts at once, runs to its first wait, and dies
    // when the component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered after the physics step to the components of both objects.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace engine

// GameObject needs Component complete; Component::GetComponent is defined at its end.
#include "engine/core/GameObject.h"
