#pragma once
// Maps component type names to factories and binds their fields by name, so that scenes and
// prefabs written as JSON can make components:
//
//   ComponentRegistry::Register<Ball>("Ball", [](FieldBinder<Ball>& b) {
//       b.Field("speed", &Ball::speed).Field("target", &Ball::target);
//   });
//
// Nothing is registered by itself: the engine's components come with RegisterEngineComponents,
// the game's with its own registration calls.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldValue.h"

namespace engine {

template <class T>
class FieldBinder {
public:
    using Setter = std::function<bool(T&, const nlohmann::json&, const RefResolver&)>;

    // A data member of T, or of a base class of T.
    template <class F, class Owner>
        requires std::is_base_of_v<Owner, T>
    FieldBinder& Field(const std::string& name, F Owner::*member) {
        fields_.push_back({name, [member](T& c, const nlohmann::json& j, const RefResolver& refs) {
                               return field::Read(j, c.*member, refs);
                           }});
        return *this;
    }

    // A field with a reader of its own (a value that may be written in more than one way).
    FieldBinder& Custom(const std::string& name, Setter set) {
        fields_.push_back({name, std::move(set)});
        return *this;
    }

    struct Entry {
        std::string name;
        Setter set;
    };
    const std::vector<Entry>& fields() const { return fields_; }

private:
    std::vector<Entry> fields_;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Sets the named fields of `component` from `fields`; false when any failed (each is logged).
    using Binder = std::function<bool(Component&, const nlohmann::json& fields, const RefResolver&)>;

    template <class T>
    static void Register(const std::string& typeName, std::function<void(FieldBinder<T>&)> bind = {}) {
        FieldBinder<T> binder;
        if (bind) bind(binder);
        auto fields = binder.fields();
        std::string name = typeName;
        Add(typeName, [] { return std::make_unique<T>(); },
            [fields, name](Component& c, const nlohmann::json& values, const RefResolver& refs) {
                return ApplyFields<T>(static_cast<T&>(c), fields, name, values, refs);
            });
    }

    static bool Has(const std::string& typeName);
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Bind(const std::string& typeName, Component& component, const nlohmann::json& fields,
                     const RefResolver& refs);

private:
    struct Type {
        Factory create;
        Binder bind;
    };
    static void Add(const std::string& typeName, Factory create, Binder bind);
    static void ReportField(const std::string& typeName, const std::string& field, const char* problem);

    template <class T>
    static bool ApplyFields(T& c, const std::vector<typename FieldBinder<T>::Entry>& fields, const std::string& typeName,
                            const nlohmann::json& values, const RefResolver& refs) {
        bool ok = true;
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") continue;
            const typename FieldBinder<T>::Entry* entry = nullptr;
            for (const auto& f : fields) {
                if (f.name == it.key()) entry = &f;
            }
            if (!entry) {
                ReportField(typeName, it.key(), "is not a field");
                ok = false;
            } else if (!SetField(*entry, c, it.value(), refs)) {
                ReportField(typeName, it.key(), "has a value of the wrong kind or out of range");
                ok = false;
            }
        }
        return ok;
    }

    // A field's reader may be the component's own: a JSON error it throws is a wrong value too.
    template <class T>
    static bool SetField(const typename FieldBinder<T>::Entry& entry, T& c, const nlohmann::json& value,
                         const RefResolver& refs) {
        try {
            return entry.set(c, value, refs);
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }

    static std::map<std::string, Type>& Types();
};

}  // namespace engine
