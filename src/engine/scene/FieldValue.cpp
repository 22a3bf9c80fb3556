#include "engine/scene/FieldValue.h"

#include <cctype>
#include <cstring>

namespace engine::field {

using nlohmann::json;

bool SameName(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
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

bool Read(const json& j, Vec2& out, const RefResolver&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool Read(const json& j, Vec3& out, const RefResolver&) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return false;
    for (const auto& v : j) {
        if (!v.is_number()) return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
    return true;
}

bool Read(const json& j, Color& out, const RefResolver&) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (const auto& v : j) {
        if (!v.is_number()) return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

bool Read(const json& j, Ref<GameObject>& out, const RefResolver& refs) {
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
