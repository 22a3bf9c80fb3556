#pragma once
// Reading one component field from its JSON form: numbers, strings, booleans, enums (as numbers, or
// by name where EnumNames is specialised), vectors ([x, y] or [x, y, z]), colours ("#RRGGBB[AA]" or
// [r, g, b, a]), lists of any of these, and references to objects or components ({"ref": "objectId"}).
// These are the one way every loader of the engine reads a JSON value: a value of the wrong kind,
// or a number the field's type cannot hold (beyond its range, or not finite), reads as false and
// never throws.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Finds the objects of the scene or prefab being built by their ids.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual GameObject* Find(const std::string& id) const = 0;
};

// For descriptions that may hold no references.
class NoRefs : public RefResolver {
public:
    GameObject* Find(const std::string&) const override { return nullptr; }
};

namespace field {

bool Read(const nlohmann::json& j, bool& out, const RefResolver&);
bool Read(const nlohmann::json& j, std::string& out, const RefResolver&);
bool Read(const nlohmann::json& j, Vec2& out, const RefResolver&);
bool Read(const nlohmann::json& j, Vec3& out, const RefResolver&);
bool Read(const nlohmann::json& j, Color& out, const RefResolver&);
bool Read(const nlohmann::json& j, Ref<GameObject>& out, const RefResolver& refs);

// A floating field takes the nearest value its type holds, and refuses one that is not finite
// there; an integer field takes a number inside its range, a fraction truncated toward zero.
template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
bool Read(const nlohmann::json& j, T& out, const RefResolver&) {
    if (!j.is_number()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        T value = static_cast<T>(j.get<double>());
        if (!std::isfinite(value)) return false;
        out = value;
    } else if (j.is_number_unsigned()) {
        auto value = j.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(value);
    } else if (j.is_number_integer()) {
        auto value = j.get<std::int64_t>();
        if (!std::in_range<T>(value)) return false;
        out = static_cast<T>(value);
    } else {
        // The values that truncate into the range, NaN and infinities excluded.
        double value = j.get<double>();
        const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double below = std::is_signed_v<T> ? -above - 1.0 : -1.0;
        if (!(value > below && value < above)) return false;
        out = static_cast<T>(value);
    }
    return true;
}

// Specialise with `static constexpr std::pair<const char*, T> kNames[]` to let scene files name
// an enum's values ("Dynamic", matched without regard to case) as well as number them.
template <class T>
struct EnumNames {};

bool SameName(const std::string& a, const char* b);

template <class T>
    requires std::is_enum_v<T>
bool Read(const nlohmann::json& j, T& out, const RefResolver&) {
    if constexpr (requires { EnumNames<T>::kNames; }) {
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<T>::kNames) {
                if (SameName(j.get<std::string>(), name)) {
                    out = value;
                    return true;
                }
            }
            return false;
        }
    }
    std::underlying_type_t<T> value{};
    if (!j.is_number_integer() || !Read(j, value, NoRefs())) return false;
    out = static_cast<T>(value);
    return true;
}

template <class C>
    requires(std::is_base_of_v<Object, C> && !std::is_same_v<C, GameObject>)
bool Read(const nlohmann::json& j, Ref<C>& out, const RefResolver& refs) {
    Ref<GameObject> object;
    if (!Read(j, object, refs)) return false;
    out = object ? object->GetComponent<C>() : nullptr;
    return !object || out;
}

template <class T>
bool Read(const nlohmann::json& j, std::vector<T>& out, const RefResolver& refs) {
    if (!j.is_array()) return false;
    std::vector<T> values(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!Read(j[i], values[i], refs)) return false;
    }
    out = std::move(values);
    return true;
}

// The member `key` of the object `j`: true when it is absent (`out` keeps its value) or read.
template <class T>
bool ReadMember(const nlohmann::json& j, const char* key, T& out, const RefResolver& refs) {
    auto it = j.find(key);
    return it == j.end() || Read(*it, out, refs);
}

}  // namespace field
}  // namespace engine
