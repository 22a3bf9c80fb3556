/*
 * Checks when a component's callbacks run and how objects are found, parented, activated and
 * destroyed. Probe components append each callback to one shared list, and the tests compare that
 * list with the expected order after stepping the fixture's world. Creation and activation act at
 * once, whereas destruction is only marked by Destroy and carried out at the end of a frame. The
 * last test applies similar care to frame hooks that change the hook list while it is being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Global rather than a member of Probe, so that calls from several probes share one order and can
// still be read after a probe is destroyed.
std::vector<std::string> g_calls;

// Logs every callback as its tag, a dot and the callback's name, for example "c.Awake". Different
// tags tell probes apart within one test.
class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag_ + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and world, but the list is global and would otherwise carry
    // over calls from the test before.
    void SetUp() override { g_calls.clear(); }
    World world;
};

TEST_F(LifecycleTest, RunsCallsInEngineOrder) {
    GameObject* go = world.CreateGameObject("a");
    go->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first
    // frame and is not repeated in the second.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    world.RunFrames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                                 "p.LateUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* go = world.CreateGameObject("a");
    auto* probe = go->AddComponent<Probe>();
    // A Ref turns false once its object is gone, so it can be tested after the destruction, when
    // the raw pointers must no longer be used.
    engine::Ref<GameObject> ref(go);
    engine::Ref<Probe> probeRef(probe);
    world.RunFrames(1);
    g_calls.clear();

    world.Destroy(go);
    EXPECT_TRUE(ref) << "the object lives until the end of the frame";
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr) << "but is no longer found";
    EXPECT_TRUE(g_calls.empty());

    world.RunFrames(1);
    // No update callbacks appear: an object marked for destruction sits out the frame that removes
    // it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* child = world.CreateGameObject("child", parent);
    child->AddComponent<Probe>("c");
    engine::Ref<GameObject> childRef(child);
    world.Destroy(parent);
    world.RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_calls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = world.CreateGameObject("child", parent);
    // The parent is inactive, so even Awake is held back. Activating the parent later runs Awake
    // and OnEnable straight away, without a frame.
    child->AddComponent<Probe>("c");
    world.RunFrames(1);
    EXPECT_TRUE(g_calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
    // activeSelf is the child's own flag and is untouched by its parent; activeInHierarchy also
    // needs the parents to be active.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsObject) {
    GameObject* go = world.CreateGameObject("a");
    auto* probe = go->AddComponent<Probe>();
    world.RunFrames(1);
    probe->SetEnabled(false);
    g_calls.clear();
    world.RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    probe->SetEnabled(true);
    // Enabling again runs OnEnable alone, since Awake and Start have already had their one turn.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheOthers) {
    GameObject* go = world.CreateGameObject("a");
    auto* first = go->AddComponent<Probe>("first");
    go->AddComponent<Probe>("second");
    world.RunFrames(1);
    g_calls.clear();
    world.Destroy(first);
    world.RunFrames(1);
    ASSERT_EQ(go->components().size(), 1u);
    // The component being destroyed gets no more updates, and its teardown comes after the other's
    // LateUpdate, at the end of the frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second.FixedUpdate", "second.Update", "second.LateUpdate",
                                                 "first.OnDisable", "first.OnDestroy"}));
}

TEST_F(LifecycleTest, TagsLayersAndLookups) {
    GameObject* a = world.CreateGameObject("Goal");
    a->tag = "Finish";
    a->layer = 8;
    GameObject* b = world.CreateGameObject("Pit");
    b->tag = "Danger";
    b->SetActive(false);
    EXPECT_EQ(world.Find("Goal"), a);
    EXPECT_EQ(world.FindWithTag("Finish"), a);
    EXPECT_EQ(world.FindWithTag("Danger"), nullptr) << "inactive objects are not found";
    EXPECT_TRUE(a->CompareTag("Finish"));
}

// A path without a leading slash may match at any depth, while a leading slash ties it to a root
// object. "Danger/Bottom" fits two objects here, and the one under Level, created first, is
// returned. A trailing slash leaves an empty last name, which finds nothing.
TEST_F(LifecycleTest, FindFollowsAPathUpThroughTheParents) {
    GameObject* level = world.CreateGameObject("Level");
    GameObject* nested = world.CreateGameObject("Danger", level);
    GameObject* nestedBottom = world.CreateGameObject("Bottom", nested);
    GameObject* rootBottom = world.CreateGameObject("Bottom");
    GameObject* danger = world.CreateGameObject("Danger");
    GameObject* bottom = world.CreateGameObject("Bottom", danger);
    struct Case {
        const char* path;
        GameObject* found;
    };
    for (const Case& c : {Case{"Danger/Bottom", nestedBottom}, Case{"/Danger/Bottom", bottom},
                          Case{"Level/Danger/Bottom", nestedBottom}, Case{"/Bottom", rootBottom},
                          Case{"Goal/Bottom", nullptr}, Case{"Danger/", nullptr}}) {
        EXPECT_EQ(world.Find(c.path), c.found) << c.path;
    }
    // Deactivating the nested Danger also hides the Bottom below it, so the same path now falls
    // through to the second match.
    nested->SetActive(false);
    EXPECT_EQ(world.Find("Danger/Bottom"), bottom) << "inactive objects are not found";
}

TEST_F(LifecycleTest, ChildTransformFollowsItsParent) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetLocalPosition({2, 3, 0});
    parent->transform().SetLocalRotation(90);
    GameObject* child = world.CreateGameObject("child", parent);
    // The parent's 90 degree turn takes the local (1, 0) to (0, 1), and adding the parent's (2, 3)
    // gives (2, 4) in the world.
    child->transform().SetLocalPosition({1, 0, 0});
    engine::Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.y, 4.0f, 1e-5);
    // Passing true keeps the world position, so y remains 4 instead of falling back to the local
    // 0.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-5) << "world position stays";
}

}  // namespace

namespace {

TEST_F(LifecycleTest, DelayedDestructionCountsGameTime) {
    GameObject* go = world.CreateGameObject("effect");
    engine::Ref<GameObject> ref(go);
    world.Destroy(go, 0.5);
    // With a time scale of 0 frames still run but game time stands still, so the half second does
    // not begin to elapse.
    world.clock().SetTimeScale(0);
    world.RunFrames(60);
    EXPECT_TRUE(ref) << "no game time has passed";
    world.clock().SetTimeScale(1);
    // The bounds fit a step of 1/60 s: 29 frames make about 0.483 s and 31 about 0.517 s. Frame 30
    // falls right on 0.5, where rounding could decide, so it is not checked.
    world.RunFrames(29);
    EXPECT_TRUE(ref);
    world.RunFrames(2);
    EXPECT_FALSE(ref);
}

}  // namespace

TEST_F(LifecycleTest, FrameHooksAddedOrRemovedWhileHooksRun) {
    int removed = 0;
    int added = 0;
    // Captured by reference, because the id is only known once the second hook is added below.
    // Zero means there is nothing left to remove, which limits the change to the first frame.
    int laterId = 0;
    world.AddFrameHook(engine::FramePhase::LateUpdate, [&] {
        g_calls.push_back("first");
        if (laterId != 0) {
            world.RemoveFrameHook(laterId);  // runs after this one in the same phase
            laterId = 0;
            world.AddFrameHook(engine::FramePhase::LateUpdate, [&] { ++added; });
        }
    });
    laterId = world.AddFrameHook(engine::FramePhase::LateUpdate, [&] { ++removed; });
    world.RunFrames(1);
    EXPECT_EQ(removed, 0) << "a hook removed earlier in its phase still ran";
    EXPECT_EQ(added, 0) << "a hook added in its own phase ran at once";
    world.RunFrames(2);
    // The added hook missed the frame that added it and ran in both later ones, while the first
    // hook ran in all three.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "first", "first"}));
}
