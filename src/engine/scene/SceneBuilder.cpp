#include "engine/scene/SceneBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr int kMaxPrefabDepth = 16;
const std::string kPrefabFolder = "Prefabs/";
}

GameObject* SceneBuilder::Build(const json& description, GameObject* parent) {
    if (!description.is_object()) {
        Log::Error("An object description must be a JSON object");
        ok_ = false;
        return nullptr;
    }
    if (description.contains("prefab")) return BuildPrefabInstance(description, parent);

    GameObject* object = world_.CreateGameObject(description.value("name", std::string("GameObject")), parent);
    object->source = std::make_shared<const json>(description);
    ApplyObjectFields(*object, description);
    built_.push_back({Ref<GameObject>(object), nullptr});

    for (const json& c : description.value("components", json::array())) {
        std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
        auto component = ComponentRegistry::Create(type);
        if (!component) {
            Log::Error("Unknown component type '{0}' on '{1}'", type, object->name);
            ok_ = false;
            continue;
        }
        component->SetEnabled(c.value("enabled", true));
        Component* attached = object->Attach(std::move(component), false);
        pending_.push_back({Ref<Component>(attached), type, c});
    }
    for (const json& child : description.value("children", json::array())) Build(child, object);
    return object;
}

GameObject* SceneBuilder::BuildPrefabInstance(const json& description, GameObject* parent) {
    std::string path = description.value("prefab", std::string());
    if (prefabDepth_ >= kMaxPrefabDepth) {
        Log::Error("Prefab '{0}' nests too deeply", path);
        ok_ = false;
        return nullptr;
    }
    json prefab = ReadPrefab(path, description);
    if (prefab.is_null()) {
        ok_ = false;
        return nullptr;
    }
    // Ids inside a prefab are its own: they resolve in a builder of its own, bound and woken with ours.
    auto inner = std::make_unique<SceneBuilder>(world_);
    inner->outer_ = this;
    inner->prefabDepth_ = prefabDepth_ + 1;
    GameObject* object = inner->Build(prefab, parent);
    built_.push_back({nullptr, std::move(inner)});
    if (!object) {
        ok_ = false;
        return nullptr;
    }
    ApplyObjectFields(*object, description);
    return object;
}

namespace {

// Puts the parameter values in place of the strings "$name"; a value put in is not looked into.
void Substitute(json& j, const json& values) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        if (text.size() > 1 && text[0] == '$') {
            auto it = values.find(text.substr(1));
            if (it != values.end()) j = *it;
        }
    } else if (j.is_structured()) {
        for (json& item : j) Substitute(item, values);
    }
}

}  // namespace

json SceneBuilder::ReadPrefab(const std::string& path, const json& instance) {
    // "Pieces/Wall" is short for "Prefabs/Pieces/Wall".
    const std::string file = Resources::Exists(path) ? path : kPrefabFolder + path;
    auto text = Resources::LoadText(file);
    json prefab = text ? json::parse(*text, nullptr, false) : json();
    if (!prefab.is_object()) {
        Log::Error("Prefab '{0}' cannot be read", path);
        return nullptr;
    }
    json params = prefab.value("params", json::object());
    json with = instance.value("with", json::object());
    prefab.erase("params");
    bool ok = true;
    if (!params.is_object()) {
        Log::Error("Prefab '{0}' has parameters that are not a JSON object", path);
        return nullptr;
    }
    if (!with.is_object()) {
        Log::Error("An instance of prefab '{0}' gives parameters that are not a JSON object", path);
        return nullptr;
    }
    for (auto it = with.begin(); it != with.end(); ++it) {
        if (!params.contains(it.key())) {
            Log::Error("Prefab '{0}' has no parameter '{1}'", path, it.key());
            ok = false;
        }
    }
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (with.contains(it.key())) {
            *it = with[it.key()];
        } else if (it->is_null()) {
            Log::Error("Prefab '{0}' needs the parameter '{1}'", path, it.key());
            ok = false;
        }
    }
    if (!ok) return nullptr;
    if (!params.empty()) Substitute(prefab, params);
    return prefab;
}

void SceneBuilder::ApplyObjectFields(GameObject& object, const json& d) {
    NoRefs none;
    if (d.contains("id") && d["id"].is_string()) ids_[d["id"].get<std::string>()] = &object;
    if (d.contains("name") && d["name"].is_string()) object.name = d["name"].get<std::string>();
    if (d.contains("tag") && d["tag"].is_string()) object.tag = d["tag"].get<std::string>();
    if (d.contains("layer") && d["layer"].is_number_integer()) object.layer = d["layer"].get<int>();
    if (d.contains("layer") && d["layer"].is_string()) {
        int layer = Layers::NameToLayer(d["layer"].get<std::string>());
        if (layer < 0) {
            Log::Error("Unknown layer '{0}' on '{1}'", d["layer"].get<std::string>(), object.name);
            ok_ = false;
        } else {
            object.layer = layer;
        }
    }
    if (d.contains("persistent") && d["persistent"].is_boolean()) object.SetPersistent(d["persistent"].get<bool>());
    Vec3 v;
    if (d.contains("position") && field::Read(d["position"], v, none)) object.transform().SetLocalPosition(v);
    if (d.contains("scale") && field::Read(d["scale"], v, none)) {
        if (d["scale"].size() == 2) v.z = 1.0f;
        object.transform().SetLocalScale(v);
    }
    if (d.contains("rotation") && d["rotation"].is_number()) object.transform().SetLocalRotation(d["rotation"].get<float>());
    if (d.contains("active") && d["active"].is_boolean()) object.SetActive(d["active"].get<bool>());
}

bool SceneBuilder::Finish() {
    Bind();
    Wake();
    return ok_;
}

bool SceneBuilder::Bind() {
    for (auto& b : built_) {
        if (b.prefab && !b.prefab->Bind()) ok_ = false;
    }
    for (auto& p : pending_) {
        if (!p.component) continue;
        if (!ComponentRegistry::Bind(p.type, *p.component, p.fields, *this)) {
            Log::Error("Component {0} on '{1}' was not fully set up", p.type, p.component->gameObject().name);
            ok_ = false;
        }
    }
    pending_.clear();
    return ok_;
}

void SceneBuilder::Wake() {
    for (auto& b : built_) {
        if (b.prefab) {
            b.prefab->Wake();
        } else if (b.object) {
            b.object->WakeComponents();
        }
    }
    built_.clear();
}

GameObject* SceneBuilder::Find(const std::string& id) const {
    auto it = ids_.find(id);
    if (it != ids_.end()) return it->second;
    return outer_ ? outer_->Find(id) : nullptr;
}

}  // namespace engine
