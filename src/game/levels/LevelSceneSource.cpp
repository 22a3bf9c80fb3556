#include "game/levels/LevelSceneSource.h"

#include <charconv>
#include <memory>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace tamblin {

using nlohmann::json;

namespace {

constexpr std::string_view kScenePrefix = "Level";

// The text of `path` parsed; nothing, with the reason logged, when it is missing or not JSON.
std::optional<json> ReadJson(const std::string& path, const char* what) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("The {0} '{1}' cannot be read", what, path);
        return std::nullopt;
    }
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        engine::Log::Error("The {0} '{1}' is not valid JSON: {2}", what, path, e.what());
        return std::nullopt;
    }
}

// The GameController components of a list of object descriptions, children included.
void FindControllers(json& objects, std::vector<json*>& found) {
    if (!objects.is_array()) return;
    for (json& object : objects) {
        if (!object.is_object()) continue;
        if (object.contains("components") && object["components"].is_array()) {
            for (json& component : object["components"]) {
                if (component.is_object() && component.value("type", std::string()) == LevelSceneSource::ControllerType) {
                    found.push_back(&component);
                }
            }
        }
        if (object.contains("children")) FindControllers(object["children"], found);
    }
}

}  // namespace

void LevelSceneSource::Install() { engine::SceneLoader::SetSource(std::make_shared<LevelSceneSource>()); }

std::optional<int> LevelSceneSource::LevelIdOf(const std::string& sceneName) {
    std::string_view name(sceneName);
    if (!name.starts_with(kScenePrefix)) return std::nullopt;
    std::string_view digits = name.substr(kScenePrefix.size());
    // One name per level: no sign, no leading zeros.
    if (digits.empty() || digits[0] < '1' || digits[0] > '9') return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

std::string LevelSceneSource::LevelPath(int levelId) { return "Levels/Level" + std::to_string(levelId); }

bool LevelSceneSource::Makes(const std::string& name) const {
    auto id = LevelIdOf(name);
    return id && engine::Resources::Exists(LevelPath(*id));
}

std::optional<json> LevelSceneSource::Make(const std::string& name) const {
    auto id = LevelIdOf(name);
    if (!id) return std::nullopt;
    const std::string path = LevelPath(*id);
    auto level = ReadJson(path, "level file");
    if (!level) return std::nullopt;
    auto levelTemplate = ReadJson(TemplatePath, "level template");
    if (!levelTemplate) return std::nullopt;
    return Combine(std::move(*levelTemplate), *level, *id, path);
}

std::optional<json> LevelSceneSource::Combine(json levelTemplate, const json& level, int levelId,
                                              const std::string& levelPath) {
    auto fail = [&levelPath](const std::string& problem) -> std::optional<json> {
        engine::Log::Error("The level file '{0}' {1}", levelPath, problem);
        return std::nullopt;
    };
    if (!levelTemplate.is_object() || !levelTemplate.value("objects", json()).is_array()) {
        engine::Log::Error("The level template '{0}' is not a scene (a JSON object with an \"objects\" list)", TemplatePath);
        return std::nullopt;
    }
    if (!level.is_object()) return fail("is not a JSON object");
    for (auto it = level.begin(); it != level.end(); ++it) {
        if (it.key() != "id" && it.key() != "objects" && it.key() != "controller") {
            return fail("has an unknown entry '" + it.key() + "' (a level has \"id\", \"objects\" and \"controller\")");
        }
    }
    if (level.contains("id") && !(level["id"].is_number_integer() && level["id"].get<long long>() == levelId)) {
        return fail("gives the id " + level["id"].dump() + ", not " + std::to_string(levelId));
    }
    if (!level.value("objects", json()).is_array()) return fail("has no \"objects\" list");
    const json controller = level.value("controller", json::object());
    if (!controller.is_object()) return fail("has a \"controller\" that is not a JSON object");

    json& objects = levelTemplate["objects"];
    if (!controller.empty()) {
        std::vector<json*> controllers;
        FindControllers(objects, controllers);
        if (controllers.size() != 1) {
            return fail("sets controller fields, but the level template has " + std::to_string(controllers.size()) + " " +
                        ControllerType + " components, not one");
        }
        for (auto it = controller.begin(); it != controller.end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") return fail("cannot set the controller's '" + it.key() + "'");
            (*controllers.front())[it.key()] = it.value();
        }
    }
    for (const json& object : level["objects"]) objects.push_back(object);
    return levelTemplate;
}

}  // namespace tamblin
