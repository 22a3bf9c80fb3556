// Fuzz target for scene and prefab files: the input is read as a scene (an object with an
// "objects" list) or, when it is an object without one, as a prefab file placed among the
// shipped prefabs and instantiated. What reads is built with every component the game registers
// and run for a few frames. Nothing may throw, abort (the physics engine checks its input with
// assertions) or trip a sanitizer; refusals are logged.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "JsonMutator.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/JsonText.h"
#include "game/core/Reg.h"
#include "game/dialogs/DialogComponents.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/shell/DefaultAPI.h"
#include "game/shell/ShellComponents.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScene = "FuzzScene";

// The scene being fuzzed, made by name for the loader.
class FuzzSource : public engine::SceneSource {
public:
    bool Makes(const std::string& name) const override { return name == kScene; }
    std::optional<json> Make(const std::string&) const override { return scene; }
    json scene;
};

// An assets folder of our own: the shipped assets linked in, and a prefabs folder holding the
// shipped prefabs and the one being fuzzed.
struct Setup {
    Setup() {
        std::string tmpl = (fs::temp_directory_path() / "tamblin-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        const fs::path shipped = engine::Resources::Root();
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Prefabs") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        fs::create_directory(root / "Prefabs");
        for (const auto& entry : fs::directory_iterator(shipped / "Prefabs")) {
            fs::create_symlink(entry.path(), root / "Prefabs" / entry.path().filename());
        }
        engine::Resources::SetRoot(root);
        engine::RegisterEngineComponents();
        tamblin::ShellComponents::Register();
        tamblin::DialogComponents::Register();
        tamblin::RegisterGameplayComponents();
        tamblin::Reg::PlatformAPI = std::make_shared<tamblin::DefaultAPI>();
        source = std::make_shared<FuzzSource>();
        engine::SceneLoader::SetSource(source);
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::shared_ptr<FuzzSource> source;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = engine::JsonText::Parse(text);
    if (!doc || !doc->is_object()) return 0;
    if (doc->contains("objects")) {
        setup.source->scene = std::move(*doc);
    } else {
        std::ofstream(setup.root / "Prefabs" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
        setup.source->scene = {{"objects", json::array({{{"prefab", "Fuzz"}}, {{"prefab", "Fuzz"}, {"name", "Second"}}})}};
    }
    engine::World world;
    if (world.scenes().LoadScene(kScene)) world.RunFrames(4);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::vector<std::string> names = {
        "objects", "name", "id", "tag", "layer", "active", "position", "rotation", "scale", "persistent",
        "components", "children", "prefab", "with", "params", "type", "enabled", "ref", "Rigidbody2D",
        "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D", "PolygonCollider2D", "EdgeCollider2D",
        "DistanceJoint2D", "SpriteRenderer", "LineRenderer", "TextRenderer", "Camera", "bodyType", "mass", "drag",
        "angularDrag", "gravityScale", "velocity", "angularVelocity", "size", "radius", "offset", "points",
        "density", "friction", "bounciness", "isTrigger", "distance", "connectedBody", "Pieces/Wall",
        "Pieces/Ball", "Pieces/Goal", "Pieces/Plank", "Pieces/Rope", "Pieces/PortalPair", "$width", "Static",
        "Dynamic", "Kinematic"};
    return fuzz::MutateJson(data, size, maxSize, seed, names);
}
