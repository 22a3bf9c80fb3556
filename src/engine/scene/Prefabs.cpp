/*
 * Builds one object tree per call through a SceneBuilder of its own and returns it already bound
 * and woken; a field that failed is only logged.
 */
#include "engine/scene/Prefabs.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

using nlohmann::json;

GameObject* Prefabs::Instantiate(const std::string& path, GameObject* parent) {
    SceneBuilder builder(World::Current());
    GameObject* object = builder.Build(json{{"prefab", path}}, parent);
    builder.Finish();
    return object;
}

GameObject* Prefabs::Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.source) {
        Log::Error("'{0}' was not built from a description and cannot be copied", original.name);
        return nullptr;
    }
    // A copy is edited because the stored description is const and shared. It may predate later
    // moves or lack a prefab instance's overrides, so name, active flag and transform come from
    // the live object.
    json description = *original.source;
    const Transform& t = original.transform();
    description["name"] = original.name;
    description["active"] = original.activeSelf();
    description["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
    description["rotation"] = t.localRotation();
    description["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
    SceneBuilder builder(original.world());
    GameObject* copy = builder.Build(description, parent);
    builder.Finish();
    return copy;
}

}  // namespace engine
