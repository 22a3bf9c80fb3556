/*
 * Checks how a prefab's parameters are filled in and how references inside it are resolved. The
 * fixture registers Probe, writes the Block prefab and leaves each test to load a scene of prefab
 * instances through LoadObjects. The loaded Probes then show what reached their fields, whether
 * their target was set when they woke and in which order they woke. That order comes from a static
 * counter, which the fixture sets back before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "levelscene/AssetFixture.h"

namespace tamblin::levelscene_test {
namespace {

using engine::GameObject;
using engine::Ref;

// A component that keeps what its fields were given and what it saw when it woke.
class Probe : public engine::Component {
public:
    std::string label;
    engine::Vec2 size;
    std::vector<float> stops;
    Ref<GameObject> target;
    bool awakeSawTarget = false;
    int wakeIndex = -1;
    static inline int wakes = 0;
    // Takes the count before raising it, so the first probe to wake gets index 0.
    void Awake() override {
        awakeSawTarget = static_cast<bool>(target);
        wakeIndex = wakes++;
    }
};

class PrefabParams : public AssetFixture {
protected:
    PrefabParams() {
        // The names given here are the JSON keys that the component entries below use.
        engine::ComponentRegistry::Register<Probe>("Probe", [](engine::FieldBinder<Probe>& b) {
            b.Field("label", &Probe::label).Field("size", &Probe::size).Field("stops", &Probe::stops).Field("target", &Probe::target);
        });
        Probe::wakes = 0;
        // A parameter whose default is null has to be given by the instance, as "at" here; the
        // other three fall back to their values. The placeholder "$angle" is used twice, once as a
        // whole field and once inside the stops list.
        Write("Prefabs/Pieces/Block.json", R"({
            "params": {"at": null, "size": [1, 1], "angle": 0, "label": "block"},
            "name": "Block", "position": "$at", "rotation": "$angle",
            "components": [{"type": "Probe", "label": "$label", "size": "$size", "stops": ["$angle", 2]}]})");
    }
    // Loads a scene of the given objects and returns whether it loaded.
    bool LoadObjects(const std::string& objects) {
        // Overwrites the same scene file each time, so a loop of cases can load one after another
        // under the same name.
        Write("Scenes/Test.json", "{\"objects\": [" + objects + "]}");
        return world.scenes().LoadScene("Test");
    }
    Probe* ProbeOf(const std::string& name) {
        GameObject* o = world.Find(name);
        return o ? o->GetComponent<Probe>() : nullptr;
    }

    engine::World world;
};

TEST_F(PrefabParams, ValuesAndDefaultsReplaceTheirPlaceholdersAnywhereInThePrefab) {
    // The two instances also name the prefab in both accepted ways, without and with the leading
    // Prefabs folder.
    ASSERT_TRUE(LoadObjects(R"({"prefab": "Pieces/Block", "name": "A", "with": {"at": [2, 3], "angle": 30}},
                               {"prefab": "Prefabs/Pieces/Block", "name": "B", "with": {"at": [-1, 0], "size": [4, 0.5], "label": "$at"}})"));
    Probe* a = ProbeOf("A");
    Probe* b = ProbeOf("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->gameObject().transform().position().x, 2.0f);
    EXPECT_EQ(a->gameObject().transform().position().y, 3.0f);
    EXPECT_EQ(a->gameObject().transform().localRotation(), 30.0f);
    EXPECT_EQ(a->size.x, 1.0f);                      // the default
    EXPECT_EQ(a->label, "block");
    EXPECT_EQ(a->stops, (std::vector<float>{30, 2}));  // inside a list too
    EXPECT_EQ(b->size.x, 4.0f);
    EXPECT_EQ(b->size.y, 0.5f);
    EXPECT_EQ(b->label, "$at");  // a value put in is not looked into again
}

TEST_F(PrefabParams, AStringThatIsNoParameterStaysAsItIs) {
    // The only parameter here is "word", so "$dollars" matches none and stays as text, dollar sign
    // included.
    Write("Prefabs/Sign.json", R"({"params": {"word": "hi"}, "name": "Sign",
        "components": [{"type": "Probe", "label": "$dollars"}]})");
    ASSERT_TRUE(LoadObjects(R"({"prefab": "Sign"})"));
    EXPECT_EQ(ProbeOf("Sign")->label, "$dollars");
}

TEST_F(PrefabParams, BadParametersAreLoggedWithThePrefabAndTheInstanceIsNotBuilt) {
    struct Case {
        const char* instance;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"prefab": "Pieces/Block", "with": {"at": [0, 0], "sise": [2, 2]}})", "Prefab 'Pieces/Block' has no parameter 'sise'"},
        {R"({"prefab": "Pieces/Block", "with": {"size": [2, 2]}})", "Prefab 'Pieces/Block' needs the parameter 'at'"},
        {R"({"prefab": "Pieces/Block"})", "Prefab 'Pieces/Block' needs the parameter 'at'"},
        {R"({"prefab": "Pieces/Block", "with": [1, 2]})", "prefab 'Pieces/Block' gives parameters that are not a JSON object"},
        {R"({"prefab": "Pieces/Nothing", "with": {"at": [0, 0]}})", "Prefab 'Pieces/Nothing' cannot be read"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // A prefab that fails does not fail the scene: the load still returns true, and the error
        // shows in the log and in the missing object.
        ASSERT_TRUE(LoadObjects(std::string(c.instance) + R"(, {"name": "After"})")) << c.instance;
        EXPECT_TRUE(log.Contains(c.logged)) << c.instance;
        EXPECT_TRUE(log.Contains("loaded with errors")) << c.instance;
        EXPECT_EQ(world.Find("Block"), nullptr) << c.instance;
        EXPECT_NE(world.Find("After"), nullptr) << c.instance;  // the rest of the scene is there
    }
}

TEST_F(PrefabParams, APrefabHandsItsParametersOnToThePrefabsItHolds) {
    Write("Prefabs/Pair.json", R"({"params": {"at": null, "gap": 2}, "name": "Pair", "position": "$at",
        "children": [{"prefab": "Pieces/Block", "name": "Left", "with": {"at": [0, 0], "label": "left"}},
                     {"prefab": "Pieces/Block", "name": "Right", "with": {"at": ["$gap", 0], "label": "right"}}]})");
    ASSERT_TRUE(LoadObjects(R"({"prefab": "Pair", "with": {"at": [1, 1], "gap": 3}})"));
    ASSERT_NE(ProbeOf("Right"), nullptr);
    // The Pair stands at x 1 and hands its gap of 3 to the right block as local x, so 1 + 3 = 4.
    // The default gap of 2 would have given 3.
    EXPECT_EQ(ProbeOf("Right")->gameObject().transform().position().x, 4.0f);
    EXPECT_EQ(ProbeOf("Left")->label, "left");
}

// A prefab's own ids come first; a reference it cannot resolve goes to the file holding the
// instance, even to an object further down. Awake runs after every field is bound, in file order.
TEST_F(PrefabParams, ReferencesReachTheHoldingFileAndAwakeRunsInFileOrderAfterBinding) {
    // The id "inner" is used twice, here and in the scene below, so the test can tell which of the
    // two the child's reference finds.
    Write("Prefabs/Pointer.json", R"({"params": {"target": null}, "name": "Pointer",
        "components": [{"type": "Probe", "target": "$target"}],
        "children": [{"id": "inner", "name": "Own", "components": [{"type": "Probe", "target": {"ref": "inner"}}]}]})");
    ASSERT_TRUE(LoadObjects(R"({"name": "First", "components": [{"type": "Probe", "target": {"ref": "later"}}]},
                               {"prefab": "Pointer", "with": {"target": {"ref": "later"}}},
                               {"id": "later", "name": "Later", "components": [{"type": "Probe"}]},
                               {"id": "inner", "name": "OuterInner"})"));
    Probe* pointer = ProbeOf("Pointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->target.get(), world.Find("Later"));
    EXPECT_TRUE(pointer->awakeSawTarget);
    EXPECT_EQ(ProbeOf("Own")->target.get(), world.Find("Own"));
    // A parent wakes before its child, and the whole prefab instance before the next object of the
    // scene: First 0, Pointer 1, Own 2, Later 3.
    EXPECT_EQ(ProbeOf("First")->wakeIndex, 0);
    EXPECT_EQ(pointer->wakeIndex, 1);
    EXPECT_EQ(ProbeOf("Own")->wakeIndex, 2);
    EXPECT_EQ(ProbeOf("Later")->wakeIndex, 3);
}

}  // namespace
}  // namespace tamblin::levelscene_test
