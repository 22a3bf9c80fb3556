/*
 * Builds a level scene as JSON when it is asked for by name: the name is parsed to a kind and an
 * id, the id gives the path of the level file, and the kind gives the template that file is merged
 * into. Makes answers from the name and the existence of the level file, whereas Make reads and
 * parses both files, so it can still return nothing for a name that Makes accepted. Both go
 * through Parse and PathOf, which keeps scene names and file names in one spelling. The result is
 * a fresh document on every call.
 */
#include "game/levels/LevelSceneSource.h"

#include <charconv>
#include <memory>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace tamblin {

using nlohmann::json;

namespace {

// The id after `prefix` in a scene name: one name per level, so no sign and no leading zeros.
std::optional<int> IdAfter(std::string_view prefix, const std::string& sceneName) {
    std::string_view name(sceneName);
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    // from_chars accepts "-3" and "007", so the first character is tested before it; otherwise
    // "Level007" would be a second name for level 7.
    if (digits.empty() || digits[0] < '1' || digits[0] > '9') return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // ec reports a number too large for an int; end reports a tail, since "12b" parses as 12 and
    // stops at the b.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

std::string PathOf(const LevelSceneSource::Kind& kind, int id) { return std::string("Levels/") + kind.prefix + std::to_string(id); }

// The kind and id of a level scene's name.
std::optional<std::pair<const LevelSceneSource::Kind*, int>> Parse(const std::string& sceneName) {
    // Neither prefix begins the other, so a name fits at most one kind. The pointer returned is to
    // a static constant and stays valid.
    for (const LevelSceneSource::Kind* kind : {&LevelSceneSource::LevelKind, &LevelSceneSource::ChallengeKind}) {
        if (auto id = IdAfter(kind->prefix, sceneName)) return std::make_pair(kind, *id);
    }
    return std::nullopt;
}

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

// The components of type `type` in a list of object descriptions, children included.
void FindControllers(json& objects, const std::string& type, std::vector<json*>& found) {
    if (!objects.is_array()) return;
    for (json& object : objects) {
        if (!object.is_object()) continue;
        if (object.contains("components") && object["components"].is_array()) {
            for (json& component : object["components"]) {
                if (component.is_object() && component.value("type", std::string()) == type) {
                    // The address lies inside the tree, so the caller can write through it, but
                    // only until a list that holds the component grows.
                    found.push_back(&component);
                }
            }
        }
        if (object.contains("children")) FindControllers(object["children"], type, found);
    }
}

}  // namespace

void LevelSceneSource::Install() { engine::SceneLoader::SetSource(std::make_shared<LevelSceneSource>()); }

std::optional<int> LevelSceneSource::LevelIdOf(const std::string& sceneName) { return IdAfter(LevelKind.prefix, sceneName); }

std::optional<int> LevelSceneSource::ChallengeIdOf(const std::string& sceneName) {
    return IdAfter(ChallengeKind.prefix, sceneName);
}

std::string LevelSceneSource::LevelPath(int levelId) { return PathOf(LevelKind, levelId); }

std::string LevelSceneSource::ChallengePath(int challengeId) { return PathOf(ChallengeKind, challengeId); }

bool LevelSceneSource::Makes(const std::string& name) const {
    auto parsed = Parse(name);
    return parsed && engine::Resources::Exists(PathOf(*parsed->first, parsed->second));
}

std::optional<json> LevelSceneSource::Make(const std::string& name) const {
    auto parsed = Parse(name);
    if (!parsed) return std::nullopt;
    const auto& [kind, id] = *parsed;
    const std::string path = PathOf(*kind, id);
    auto level = ReadJson(path, "level file");
    if (!level) return std::nullopt;
    auto levelTemplate = ReadJson(kind->templatePath, "level template");
    if (!levelTemplate) return std::nullopt;
    // The template is moved in because it becomes the result; the level is only read.
    return Combine(*kind, std::move(*levelTemplate), *level, id, path);
}

std::optional<json> LevelSceneSource::Combine(const Kind& kind, json levelTemplate, const json& level, int levelId,
                                              const std::string& levelPath) {
    auto fail = [&levelPath](const std::string& problem) -> std::optional<json> {
        engine::Log::Error("The level file '{0}' {1}", levelPath, problem);
        return std::nullopt;
    };
    // The object test comes first because value() throws on anything else. A missing "objects"
    // reads as null, so the array test covers both absence and a wrong type.
    if (!levelTemplate.is_object() || !levelTemplate.value("objects", json()).is_array()) {
        engine::Log::Error("The level template '{0}' is not a scene (a JSON object with an \"objects\" list)", kind.templatePath);
        return std::nullopt;
    }
    if (!level.is_object()) return fail("is not a JSON object");
    // An unknown key is refused so that a misspelt "controler" is reported instead of silently
    // having no effect.
    for (auto it = level.begin(); it != level.end(); ++it) {
        if (it.key() != "id" && it.key() != "objects" && it.key() != "controller" && it.key() != "tapWins") {
            return fail("has an unknown entry '" + it.key() + "' (a level has \"id\", \"objects\", \"controller\" and \"tapWins\")");
        }
    }
    // The id may be left out, but a file copied to Level13 that still says 12 is refused.
    if (level.contains("id") && !(level["id"].is_number_integer() && level["id"].get<long long>() == levelId)) {
        return fail("gives the id " + level["id"].dump() + ", not " + std::to_string(levelId));
    }
    if (level.contains("tapWins") && !level["tapWins"].is_boolean()) return fail("has a \"tapWins\" that is not true or false");
    if (!level.value("objects", json()).is_array()) return fail("has no \"objects\" list");
    // No "controller" gives an empty object, which skips the merge below; an explicit null is not
    // an object and is refused.
    const json controller = level.value("controller", json::object());
    if (!controller.is_object()) return fail("has a \"controller\" that is not a JSON object");

    json& objects = levelTemplate["objects"];
    // The merge comes before the level's objects are appended: the search then sees only the
    // template's components, and growing the list cannot invalidate the pointers found in it.
    if (!controller.empty()) {
        std::vector<json*> controllers;
        FindControllers(objects, kind.controllerType, controllers);
        if (controllers.size() != 1) {
            return fail("sets controller fields, but the level template has " + std::to_string(controllers.size()) + " " +
                        kind.controllerType + " components, not one");
        }
        for (auto it = controller.begin(); it != controller.end(); ++it) {
            // A refusal here may leave earlier fields written, but only in this call's own copy of
            // the template, which is dropped.
            if (it.key() == "type" || it.key() == "enabled") return fail("cannot set the controller's '" + it.key() + "'");
            (*controllers.front())[it.key()] = it.value();
        }
    }
    // Reading a key of a const JSON object requires that it exists, which the "objects" check
    // above has established.
    for (const json& object : level["objects"]) objects.push_back(object);
    return levelTemplate;
}

}  // namespace tamblin
