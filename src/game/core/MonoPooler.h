#pragma once
// A pool of reusable copies of one template component (list cells of the scroll views): idle
// copies wait on a stack, deactivated and detached, and the most recently returned is reused first.

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefabs.h"
#include "game/core/MonoPoolObject.h"

#include <algorithm>
#include <concepts>
#include <vector>

namespace tamblin {

template <class T>
    requires std::derived_from<T, MonoPoolObject>
class MonoPooler {
public:
    // `go` must carry a T and have been built from a description (scene or prefab), so it can be copied.
    MonoPooler(engine::GameObject& go, int initialCount, int increaseSize)
        : objPrefab(go.GetComponent<T>()), increaseSize(increaseSize) {
        if (!objPrefab) engine::Log::Error("Pool template '{0}' has no component of the pooled type", go.name);
        PopulateObject(std::max(initialCount, 1));
    }
    virtual ~MonoPooler() = default;
    MonoPooler(const MonoPooler&) = delete;
    MonoPooler& operator=(const MonoPooler&) = delete;

    virtual void AddObjectToPool(T* obj) {
        obj->OnKill();
        availableObjStack.emplace_back(obj);
    }

    // Null (logged) only when no copy can be made: the template is gone or the pool disposed.
    virtual T* NextAvailableObject(bool autoActive) {
        // Idle copies can be destroyed behind the pool's back (a scene unloading); skip them.
        std::erase_if(availableObjStack, [](const engine::Ref<T>& obj) { return !obj; });
        if (availableObjStack.empty()) PopulateObject(std::max(increaseSize, 1));
        if (availableObjStack.empty()) return nullptr;
        T* obj = availableObjStack.back().get();
        availableObjStack.pop_back();
        obj->OnRevive(autoActive);
        return obj;
    }

    // Objects handed out and not returned are left as they are.
    virtual void Dispose() {
        for (const engine::Ref<T>& obj : availableObjStack) {
            if (obj) obj->OnDispose();
        }
        availableObjStack.clear();
        objPrefab = nullptr;
    }

    void PopulateObject(int count) {
        for (int i = 0; i < count; ++i) {
            T* copy = MakeCopy();
            if (copy == nullptr) return;
            copy->OnInit();
            AddObjectToPool(copy);
        }
    }

    size_t IdleCount() const { return availableObjStack.size(); }

protected:
    engine::Ref<T> objPrefab;
    std::vector<engine::Ref<T>> availableObjStack;
    int increaseSize;

private:
    T* MakeCopy() {
        if (!objPrefab) {
            engine::Log::Error("Pool has no template to copy");
            return nullptr;
        }
        engine::GameObject* copy = engine::Prefabs::Instantiate(objPrefab->gameObject());
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) engine::Log::Error("Copy of pool template '{0}' lost its pooled component", copy->name);
        return component;
    }
};

}  // namespace tamblin
