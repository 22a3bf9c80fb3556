#include "engine/scene/SceneBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/JsonText.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr int kMaxPrefabDepth = 16;
// Object trees deeper than this are refused: building recurses once per level.
constexpr int kMaxTreeDepth = 32;
}  // namespace

void SceneBuilder::ReportField(const char* field, const std::string& object) {
    Log::Error("Field '{0}' of '{1}' has a value of the wrong kind or out of range", field, object);
    ok_ = false;
}

const json& SceneBuilder::List(const json& description, const char* key, const std::string& object) {
    static const json empty = json::array();
    auto it = description.find(key);
    if (it == description.end()) return empty;
    if (it->is_array()) return *it;
    ReportField(key, object);
    return empty;
}

GameObject* SceneBuilder::Build(const json& description, GameObject* parent) {
    if (!description.is_object()) {
        Log::Error("An object description must be a JSON object");
        ok_ = false;
        return nullptr;
    }
    if (treeDepth_ >= kMaxTreeDepth) {
        Log::Error("Objects nest more than {0} deep under '{1}'", kMaxTreeDepth, parent ? parent->name : "");
        ok_ = false;
        return nullptr;
    }
    if (description.contains("prefab")) return BuildPrefabInstance(description, parent);

    GameObject* object = world_.CreateGameObject("GameObject", parent);
    object->source = std::make_shared<const json>(description);
    ApplyObjectFields(*object, description);
    built_.emplace_back(object);

    NoRefs none;
    for (const json& c : List(description, "components", object->name)) {
        std::string type;
        bool enabled = true;
        if (!c.is_object() || !field::ReadMember(c, "type", type, none) || !field::ReadMember(c, "enabled", enabled, none)) {
            Log::Error("A component of '{0}' needs a text \"type\" and at most a true or false \"enabled\"", object->name);
            ok_ = false;
            continue;
        }
        auto component = ComponentRegistry::Create(type);
        if (!component) {
            Log::Error("Unknown component type '{0}' on '{1}'", type, object->name);
            ok_ = false;
            continue;
        }
        component->SetEnabled(enabled);
        Component* attached = object->Attach(std::move(component), false);
        pending_.push_back({Ref<Component>(attached), type, c});
    }
    ++treeDepth_;
    for (const json& child : List(description, "children", object->name)) Build(child, object);
    --treeDepth_;
    return object;
}

GameObject* SceneBuilder::BuildPrefabInstance(const json& description, GameObject* parent) {
    std::string path;
    if (!field::Read(description["prefab"], path, NoRefs())) {
        Log::Error("A prefab instance needs the prefab's path as text");
        ok_ = false;
        return nullptr;
    }
    if (prefabDepth_ >= kMaxPrefabDepth) {
        Log::Error("Prefab '{0}' nests too deeply", path);
        ok_ = false;
        return nullptr;
    }
    auto text = Resources::LoadText(path);
    json prefab = text ? JsonText::Parse(*text).value_or(json()) : json();
    if (!prefab.is_object()) {
        Log::Error("Prefab '{0}' cannot be read", path);
        ok_ = false;
        return nullptr;
    }
    // Ids inside a prefab are its own: resolve them in a builder of its own, then wake with ours.
    SceneBuilder inner(world_);
    inner.prefabDepth_ = prefabDepth_ + 1;
    inner.treeDepth_ = treeDepth_;
    GameObject* object = inner.Build(prefab, parent);
    if (!object) {
        ok_ = false;
        return nullptr;
    }
    ApplyObjectFields(*object, description);
    if (!inner.Finish()) ok_ = false;
    return object;
}

// Each field present is applied only when it reads; one that does not is reported by name.
void SceneBuilder::ApplyObjectFields(GameObject& object, const json& d) {
    NoRefs none;
    auto read = [&](const char* key, auto& value) {
        auto it = d.find(key);
        if (it == d.end()) return false;
        if (field::Read(*it, value, none)) return true;
        ReportField(key, object.name);
        return false;
    };
    std::string text;
    if (read("name", text)) object.name = text;
    if (read("id", text)) ids_[text] = &object;
    if (read("tag", text)) object.tag = text;
    if (auto it = d.find("layer"); it != d.end() && it->is_string()) {
        int layer = Layers::NameToLayer(it->get<std::string>());
        if (layer < 0) {
            Log::Error("Unknown layer '{0}' on '{1}'", it->get<std::string>(), object.name);
            ok_ = false;
        } else {
            object.layer = layer;
        }
    } else if (int layer = 0; read("layer", layer)) {
        object.layer = layer;
    }
    bool flag = false;
    if (read("persistent", flag)) object.SetPersistent(flag);
    Vec3 v;
    if (read("position", v)) object.transform().SetLocalPosition(v);
    if (read("scale", v)) {
        if (d["scale"].size() == 2) v.z = 1.0f;
        object.transform().SetLocalScale(v);
    }
    float rotation = 0.0f;
    if (read("rotation", rotation)) object.transform().SetLocalRotation(rotation);
    if (read("active", flag)) object.SetActive(flag);
}

bool SceneBuilder::Finish() {
    for (auto& p : pending_) {
        if (!p.component) continue;
        if (!ComponentRegistry::Bind(p.type, *p.component, p.fields, *this)) {
            Log::Error("Component {0} on '{1}' was not fully set up", p.type, p.component->gameObject().name);
            ok_ = false;
        }
    }
    pending_.clear();
    for (auto& object : built_) {
        if (object) object->WakeComponents();
    }
    built_.clear();
    return ok_;
}

GameObject* SceneBuilder::Find(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

}  // namespace engine
