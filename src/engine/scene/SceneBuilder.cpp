/*
 * Turns a JSON description into live objects in three passes. Build creates objects, sets their
 * own fields and attaches components, queuing the component fields in pending_; Finish then runs
 * Bind, which fills those fields, and Wake, which starts the components. A reference may name an
 * object created later, so binding waits for the outermost tree to be complete. A prefab instance
 * gets a nested builder with its own ids_, owned through built_ and driven by the outer Bind and
 * Wake.
 */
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
// Bounds a prefab whose root is again a prefab instance: that chain adds no tree level, so
// kMaxTreeDepth would not stop a prefab that names itself.
constexpr int kMaxPrefabDepth = 16;
// Object trees deeper than this are refused: building recurses once per level.
constexpr int kMaxTreeDepth = 32;
const std::string kPrefabFolder = "Prefabs/";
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
    // A root has depth 0, so 32 levels are built and the 33rd is refused. Nested builders carry
    // the count on.
    if (treeDepth_ >= kMaxTreeDepth) {
        Log::Error("Objects nest more than {0} deep under '{1}'", kMaxTreeDepth, parent ? parent->name : "");
        ok_ = false;
        return nullptr;
    }
    if (description.contains("prefab")) return BuildPrefabInstance(description, parent);

    GameObject* object = world_.CreateGameObject("GameObject", parent);
    // Kept for Prefabs::Instantiate. For a prefab instance this is the prefab after substitution,
    // without the instance's overrides.
    object->source = std::make_shared<const json>(description);
    ApplyObjectFields(*object, description);
    // Entered before the children, so Wake reaches a parent before its children.
    built_.push_back({Ref<GameObject>(object), nullptr});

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
        // The JSON is copied because a prefab's description is local to BuildPrefabInstance and
        // gone by the time Bind runs.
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
    json prefab = ReadPrefab(path, description);
    if (prefab.is_null()) {
        ok_ = false;
        return nullptr;
    }
    // Ids inside a prefab are its own: they resolve in a builder of its own, bound and woken with ours.
    auto inner = std::make_unique<SceneBuilder>(world_);
    // Through outer_ an unresolved id is looked up further out; both depths continue from here, so
    // nesting through prefabs stays limited.
    inner->outer_ = this;
    inner->prefabDepth_ = prefabDepth_ + 1;
    inner->treeDepth_ = treeDepth_;
    GameObject* object = inner->Build(prefab, parent);
    built_.push_back({nullptr, std::move(inner)});
    if (!object) {
        ok_ = false;
        return nullptr;
    }
    // Applied second so that the instance wins over the prefab. An "id" given here enters this
    // builder's ids_, which is how the holding file can refer to the prefab's root.
    ApplyObjectFields(*object, description);
    return object;
}

namespace {

// Puts the parameter values in place of the strings "$name"; a value put in is not looked into.
void Substitute(json& j, const json& values) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // A lone "$" and a name without a parameter stay as plain text.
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
    json prefab = text ? JsonText::Parse(*text).value_or(json()) : json();
    if (!prefab.is_object()) {
        Log::Error("Prefab '{0}' cannot be read", path);
        return nullptr;
    }
    json params = prefab.value("params", json::object());
    json with = instance.value("with", json::object());
    // Removed so that substitution and the stored source see only the object itself.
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
    // Merges the instance's values over the defaults. With params {"at": [0, 0], "size": null} and
    // with {"size": [2, 1]}, params becomes {"at": [0, 0], "size": [2, 1]}, and "$size" turns into
    // [2, 1]. A null given by the instance is accepted, since only a key it leaves out reaches the
    // null test.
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

// Each field present is applied only when it reads; one that does not is reported by name.
void SceneBuilder::ApplyObjectFields(GameObject& object, const json& d) {
    NoRefs none;
    // Absent and unreadable both return false, but only unreadable is reported; `value` is
    // unchanged in either case.
    auto read = [&](const char* key, auto& value) {
        auto it = d.find(key);
        if (it == d.end()) return false;
        if (field::Read(*it, value, none)) return true;
        ReportField(key, object.name);
        return false;
    };
    std::string text;
    if (read("name", text)) object.name = text;
    // A repeated id replaces the earlier one within this builder.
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
        // Two numbers read with z as 0, which would flatten the object: [2, 3] becomes (2, 3, 1).
        if (d["scale"].size() == 2) v.z = 1.0f;
        object.transform().SetLocalScale(v);
    }
    float rotation = 0.0f;
    if (read("rotation", rotation)) object.transform().SetLocalRotation(rotation);
    if (read("active", flag)) object.SetActive(flag);
}

bool SceneBuilder::Finish() {
    // All binding, nested prefabs included, ends before the first component wakes, so none starts
    // while references are still being filled.
    Bind();
    Wake();
    return ok_;
}

bool SceneBuilder::Bind() {
    for (auto& b : built_) {
        // A nested Bind returns its builder's whole ok_, so errors from building the prefab arrive
        // here too.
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
    // Waking runs component code that may destroy objects, so each handle is tested when its turn
    // comes.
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
    // The nearest file wins. The search only goes outward: ids inside a prefab cannot be found
    // from the file that holds the instance.
    if (it != ids_.end()) return it->second;
    return outer_ ? outer_->Find(id) : nullptr;
}

}  // namespace engine
