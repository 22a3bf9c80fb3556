#pragma once
// Builds game objects from their JSON description (scenes and prefabs):
//
//   {"id": "ball", "name": "Ball", "tag": "Player", "layer": 8, "active": true,
//    "position": [0, 1], "rotation": 0, "scale": [1, 1], "persistent": false,
//    "components": [{"type": "CircleCollider2D", "radius": 0.3}],
//    "children": [...]}
//
// or {"prefab": "Prefabs/Star", "name": ..., "position": ...} for a prefab instance with overrides
// (a path not found as given is looked for under "Prefabs/": "Pieces/Wall").
// A prefab may declare parameters with their defaults, `"params": {"at": [0, 0], "size": null}`
// (null: the instance must give it); an instance gives values with `"with": {"size": [2, 1]}`, and
// every string in the prefab that is exactly "$size" becomes the value. An instance that names an
// unknown parameter or leaves out a required one is not built (logged).
//
// Fields are bound once every object exists, so references may point anywhere in the same file;
// ids inside a prefab are its own, and a reference a prefab cannot resolve among them is looked up
// in the file that holds the instance. Awake and OnEnable run after that, in file order.
// Internal to the engine: only src/engine includes it (tests may).

#include <map>
#include <memory>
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
    // An object of this builder or a prefab instance's own builder, in build order.
    struct Built {
        Ref<GameObject> object;
        std::unique_ptr<SceneBuilder> prefab;
    };

    GameObject* BuildPrefabInstance(const nlohmann::json& description, GameObject* parent);
    // The prefab at `path` with the instance's parameters put in; null (logged) when it cannot be.
    nlohmann::json ReadPrefab(const std::string& path, const nlohmann::json& instance);
    void ApplyObjectFields(GameObject& object, const nlohmann::json& description);
    // The list under `key`, empty when absent; reported and empty when it is no list.
    const nlohmann::json& List(const nlohmann::json& description, const char* key, const std::string& object);
    void ReportField(const char* field, const std::string& object);
    bool Bind();
    void Wake();

    World& world_;
    const SceneBuilder* outer_ = nullptr;  // the builder of the file holding this prefab instance
    std::map<std::string, GameObject*> ids_;
    std::vector<PendingFields> pending_;
    std::vector<Built> built_;
    bool ok_ = true;
    int prefabDepth_ = 0;
    int treeDepth_ = 0;
};

}  // namespace engine
