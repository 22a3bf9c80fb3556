/*
 * Resolves ids and references to graph objects, giving a pointer when the target has the expected
 * kind and null otherwise, so callers need no variant handling.
 */
#include "engine/serialization/NrbfGraph.h"

namespace engine {

const NrbfClassObject* NrbfGraph::ClassById(int32_t id, const NrbfClassLayout& layout) const {
    auto it = objects.find(id);
    if (it == objects.end()) return nullptr;
    const auto* object = std::get_if<NrbfClassObject>(&it->second);
    // Layouts are matched by address: a copy with equal contents does not count as the same class.
    return object && object->layout == &layout ? object : nullptr;
}

const NrbfClassObject* NrbfGraph::ClassAt(const NrbfValue& value, const NrbfClassLayout& layout) const {
    const auto* ref = std::get_if<NrbfRef>(&value);
    return ref ? ClassById(ref->id, layout) : nullptr;
}

const NrbfArrayObject* NrbfGraph::ArrayAt(const NrbfValue& value) const {
    const auto* ref = std::get_if<NrbfRef>(&value);
    if (!ref) return nullptr;
    auto it = objects.find(ref->id);
    return it == objects.end() ? nullptr : std::get_if<NrbfArrayObject>(&it->second);
}

}  // namespace engine
