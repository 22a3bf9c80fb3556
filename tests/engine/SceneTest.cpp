/*
 * Writes small JSON scenes and prefabs into a temporary folder, loads them through the engine and
 * checks the objects that come out. The fixture points the resource root at that folder and
 * registers one test component, whose bound fields cover the value kinds a scene can set. The
 * tests then go through binding, replacing a scene over several frames, failed loads, bad
 * component data and prefab copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::World;

class Mover : public Component {
public:
    float speed = 0;
    int steps = 0;
    bool loop = false;
    std::string label;
    engine::Vec2 direction;
    engine::Color tint;
    std::vector<float> stops;
    Ref<GameObject> target;
    Ref<Mover> partner;
    // Written once in Awake, so it keeps whether the reference was already bound at that moment;
    // checking target after the load could not tell.
    bool awakeSawTarget = false;
    void Awake() override { awakeSawTarget = static_cast<bool>(target); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        root_ = std::filesystem::temp_directory_path() / ("tamblin-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Scenes");
        std::filesystem::create_directories(root_ / "Prefabs");
        engine::Resources::SetRoot(root_);
        // The strings are the JSON keys that a scene may use. A member without a Field line, such
        // as awakeSawTarget, can't be set from a scene.
        engine::ComponentRegistry::Register<Mover>("Mover", [](engine::FieldBinder<Mover>& b) {
            b.Field("speed", &Mover::speed)
                .Field("steps", &Mover::steps)
                .Field("loop", &Mover::loop)
                .Field("label", &Mover::label)
                .Field("direction", &Mover::direction)
                .Field("tint", &Mover::tint)
                .Field("stops", &Mover::stops)
                .Field("target", &Mover::target)
                .Field("partner", &Mover::partner);
        });
    }
    void TearDown() override {
        // The root is reset first, so it does not point at a folder that is being deleted.
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it. It creates no folders: rel must lie in one made by SetUp.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }

    std::filesystem::path root_;
};

// Object "a" refers to "b", which comes later in the file, so references can't be bound while the
// objects are read one by one.
TEST_F(SceneTest, BindsEveryKindOfFieldAndReferencesBeforeAwake) {
    Write("Scenes/One.json", R"({"objects": [
        {"id": "a", "name": "A", "tag": "Player", "layer": 8, "position": [1, 2],
         "components": [{"type": "Mover", "speed": 2.5, "steps": 3, "loop": true, "label": "hi",
                         "direction": [0, -1], "tint": "#FF000080", "stops": [1, 2, 3],
                         "target": {"ref": "b"}, "partner": {"ref": "b"}}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "Mover"}],
         "children": [{"name": "B1"}]}
    ]})");
    World world;
    ASSERT_TRUE(world.scenes().LoadScene("One"));
    GameObject* a = world.Find("A");
    ASSERT_NE(a, nullptr);
    auto* m = a->GetComponent<Mover>();
    EXPECT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->steps, 3);
    EXPECT_TRUE(m->loop);
    EXPECT_EQ(m->label, "hi");
    EXPECT_EQ(m->direction, engine::Vec2(0, -1));
    // The tint's last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m->stops, (std::vector<float>{1, 2, 3}));
    ASSERT_TRUE(m->target);
    EXPECT_EQ(m->target->name, "B");
    // The JSON value is the same as for target, but the field's type makes it bind to the Mover on
    // "b" instead of the object.
    EXPECT_TRUE(m->partner);
    EXPECT_TRUE(m->awakeSawTarget);
    EXPECT_EQ(a->tag, "Player");
    EXPECT_EQ(a->layer, 8);
    // The scene gives two numbers for the position; z becomes 0.
    EXPECT_EQ(a->transform().position(), engine::Vec3(1, 2, 0));
    EXPECT_FALSE(m->target->activeSelf());
    EXPECT_EQ(m->target->children().size(), 1u);
}

TEST_F(SceneTest, AsyncLoadReplacesAllButPersistentObjects) {
    Write("Scenes/Two.json", R"({"objects": [{"name": "New"}]})");
    World world;
    GameObject* keep = world.CreateGameObject("Keep");
    keep->SetPersistent(true);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // plain pointer would dangle.
    Ref<GameObject> old(world.CreateGameObject("Old"));

    auto load = world.scenes().LoadSceneAsync("Two");
    // The load needs two frames. After the first, the old scene must still be whole; the swap
    // shows in the second.
    world.RunFrames(1);
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(old);
    world.RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_FALSE(old);
    EXPECT_NE(world.Find("Keep"), nullptr);
    EXPECT_NE(world.Find("New"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "Two");
}

TEST_F(SceneTest, MissingOrBrokenScenesKeepTheOldOne) {
    Write("Scenes/Broken.json", "{not json");
    World world;
    world.CreateGameObject("Old");
    engine::LogCapture log;
    EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(world.scenes().LoadScene("Broken"));
    EXPECT_FALSE(world.scenes().LoadScene("../Scenes/Broken"));
    auto load = world.scenes().LoadSceneAsync("Nowhere");
    world.RunFrames(1);
    // A failed load also counts as done, so code that waits for isDone must look at failed as
    // well.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    EXPECT_NE(world.Find("Old"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneTest, UnknownComponentsAndFieldsAreReported) {
    Write("Scenes/Odd.json", R"({"objects": [{"name": "X", "components": [
        {"type": "Nope"}, {"type": "Mover", "speed": "fast", "colour": 1}]}]})");
    World world;
    engine::LogCapture log;
    // A bad component or field costs just itself and a log entry: the load succeeds, and the Mover
    // is there despite its two bad fields.
    EXPECT_TRUE(world.scenes().LoadScene("Odd"));
    EXPECT_TRUE(log.Contains("Unknown component type 'Nope'"));
    EXPECT_TRUE(log.Contains("Field 'speed' of Mover has a value of the wrong kind"));
    EXPECT_TRUE(log.Contains("Field 'colour' of Mover is not a field"));
    EXPECT_NE(world.Find("X")->GetComponent<Mover>(), nullptr);
}

TEST_F(SceneTest, PrefabsInstantiateByPathAndCopy) {
    Write("Prefabs/Star.json", R"({"name": "Star", "components": [{"type": "Mover", "speed": 4}],
                                   "children": [{"name": "Glow"}]})");
    World world;
    GameObject* star = engine::Prefabs::Instantiate("Prefabs/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetComponent<Mover>()->speed, 4.0f);
    // The file sets no position, so an x of 3 in the copy shows that it was taken from the live
    // object and not from the prefab.
    star->transform().SetLocalPosition({3, 0, 0});
    GameObject* copy = engine::Prefabs::Instantiate(*star);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, star);
    EXPECT_EQ(copy->transform().localPosition().x, 3.0f);
    EXPECT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(engine::Prefabs::Instantiate("Prefabs/None"), nullptr);
}

}  // namespace
