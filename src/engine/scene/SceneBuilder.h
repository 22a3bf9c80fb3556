#pragma once
// Builds game objects from their JSON description (scenes and prefabs):
//
//   {"id": "ball", "name": "Ball", "tag": "Player", "layer": 8, "active": true,
//    "position": [0, 1], "rotation": 0, "scale": [1, 1], "persistent": false,
//    "components": [{"type": "CircleCollider2D", "radius": 0.3}],
//    "children": [...]}
//
// or {"prefab": "Prefabs/Star", "name": ..., "position": ...} for a prefab instance with overrides.
// Fields are bound once every object exists, so references may point anywhere in the same file;
// Awake and OnEnable run after that, in file order.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace engine {

class World;
class GameObject;
class Component;

class SceneBuilder : public RefResolver {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    // Builds one object tree under `parent`; null when the description is not an object.
    GameObject* Build(const nlohmann::json& description, GameObject* parent = nullptr);
    // Binds fields and wakes everything built so far; returns false if anything failed (logged).
    bool Finish();

    GameObject* Find(const std::string& id) const override;

private:
    struct PendingFields {
        Ref<Component> component;
        std::string type;
        nlohmann::json fields;
    };

    GameObject* BuildPrefabInstance(const nlohmann::json& description, GameObject* parent);
    void ApplyObjectFields(GameObject& object, const nlohmann::json& description);
    // The list under `key`, empty when absent; reported and empty when it is no list.
    const nlohmann::json& List(const nlohmann::json& description, const char* key, const std::string& object);
    void ReportField(const char* field, const std::string& object);

    World& world_;
    std::map<std::string, GameObject*> ids_;
    std::vector<PendingFields> pending_;
    std::vector<Ref<GameObject>> built_;
    bool ok_ = true;
    int prefabDepth_ = 0;
    int treeDepth_ = 0;
};

}  // namespace engine
