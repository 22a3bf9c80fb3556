/*
 * Converts one JSON value at a time, testing its kind before any conversion so that none can
 * throw. `out` is written only once the whole value has been read, so a failed read leaves the
 * earlier value standing. Vectors and colours in array form share ReadFloats, and references are
 * looked up through the RefResolver.
 */
#include "engine/scene/FieldValue.h"

#include <cctype>
#include <cstring>

namespace engine::field {

using nlohmann::json;

bool SameName(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

bool Read(const json& j, bool& out, const RefResolver&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool Read(const json& j, std::string& out, const RefResolver&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

namespace {
// The numbers of an array of `least` to `most` elements, each a finite float; the rest keep `values`.
bool ReadFloats(const json& j, size_t least, size_t most, float* values) {
    if (!j.is_array() || j.size() < least || j.size() > most) return false;
    NoRefs none;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!Read(j[i], values[i], none)) return false;
    }
    return true;
}
}  // namespace

bool Read(const json& j, Vec2& out, const RefResolver&) {
    float v[2] = {};
    if (!ReadFloats(j, 2, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool Read(const json& j, Vec3& out, const RefResolver&) {
    float v[3] = {};
    // Two numbers leave z at 0.
    if (!ReadFloats(j, 2, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool Read(const json& j, Color& out, const RefResolver&) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    // Alpha stays 1 when only three numbers are given, so [1, 0, 0] is opaque red.
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, 3, 4, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Read(const json& j, Ref<GameObject>& out, const RefResolver& refs) {
    // null is a valid value that clears the reference, whereas an id that is not found fails and
    // leaves it unchanged.
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
    GameObject* target = refs.Find(j["ref"].get<std::string>());
    if (!target) return false;
    out = target;
    return true;
}

}  // namespace engine::field
