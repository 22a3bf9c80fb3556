#pragma once
// Making objects from prefabs ("Prefabs/Star") and copies of objects built from JSON.

#include <string>

namespace engine {

class GameObject;

class Prefabs {
public:
    // A new object tree from the prefab at `path`; null (logged) when it cannot be read.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // A copy of `original` as its description stands, at the original's name, active flag and
    // local transform. Components added by code are not copied.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
};

}  // namespace engine
