/*
 * Holds the table from type name to factory and field binder that the header's templates fill. A
 * component is made with Create and given its values by a separate Bind under the same name;
 * unknown names yield null or false without logging.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"

namespace engine {

std::map<std::string, ComponentRegistry::Type>& ComponentRegistry::Types() {
    static std::map<std::string, Type> types;
    return types;
}

void ComponentRegistry::Add(const std::string& typeName, Factory create, Binder bind) {
    Types()[typeName] = Type{std::move(create), std::move(bind)};
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Types().count(typeName) > 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Types().find(typeName);
    if (it == Types().end()) return nullptr;
    return it->second.create();
}

bool ComponentRegistry::Bind(const std::string& typeName, Component& component, const nlohmann::json& fields,
                             const RefResolver& refs) {
    auto it = Types().find(typeName);
    if (it == Types().end()) return false;
    // The binder casts the component to the type registered under this name without checking, so
    // the two must match.
    return it->second.bind(component, fields, refs);
}

void ComponentRegistry::ReportField(const std::string& typeName, const std::string& field, const char* problem) {
    Log::Warning("Field '{0}' of {1} {2}", field, typeName, problem);
}

}  // namespace engine
