/*
 * Feeds JSON descriptions through SceneBuilder and checks both what gets built and what gets
 * refused. Build creates the objects and Finish tells whether the whole description was accepted,
 * so a refused field shows as a false from Finish and a log message, while the objects themselves
 * still exist. The good scene is read back field by field; the bad ones are small objects with one
 * or two wrong values each.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace physics_test {
namespace {

// Sets fields to values that can be told apart afterwards, so that a field which was skipped or
// written to the wrong place is noticed.
TEST_F(PhysicsTest, ScenesAuthorBodiesCollidersAndJointsByFieldName) {
    auto description = nlohmann::json::parse(R"({"id": "anchor", "name": "Anchor", "position": [0, 5],
        "components": [{"type": "Rigidbody2D", "bodyType": "Static"}],
        "children": [
          {"name": "Ball", "position": [0, -2],
           "components": [
             {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0.5, "mass": 2,
              "sleepMode": "StartAsleep", "constraints": "FreezeRotation", "collisionDetection": "Continuous"},
             {"type": "CapsuleCollider2D", "size": [2, 0.5], "direction": "Horizontal", "offset": [0.5, 0],
              "isTrigger": true, "friction": 0.1, "bounciness": 0.8, "density": 3},
             {"type": "DistanceJoint2D", "connectedBody": {"ref": "anchor"}, "distance": 1.5,
              "autoConfigureDistance": false, "maxDistanceOnly": true}]},
          {"name": "Rock", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}
        ]})");
    SceneBuilder builder(world);
    GameObject* anchor = builder.Build(description);
    // True only if no field was refused; the getters below would otherwise fail without saying
    // why.
    ASSERT_TRUE(builder.Finish());
    GameObject* ball = anchor->FindChild("Ball");
    ASSERT_NE(ball, nullptr);

    EXPECT_EQ(anchor->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    auto* body = ball->GetComponent<Rigidbody2D>();
    // Written as "kinematic" in the scene and "Static" on the anchor: the case of the first letter
    // does not matter.
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.5f);
    // The capsule's density of 3 does not replace the mass given on the body.
    EXPECT_EQ(body->mass(), 2.0f);
    // Holds because no frame has run since the build.
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->collisionDetection(), CollisionDetectionMode2D::Continuous);

    auto* capsule = ball->GetComponent<CapsuleCollider2D>();
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
    EXPECT_EQ(capsule->size(), (Vec2{2, 0.5f}));
    EXPECT_EQ(capsule->offset(), (Vec2{0.5f, 0}));
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->friction(), 0.1f);
    EXPECT_EQ(capsule->bounciness(), 0.8f);
    EXPECT_EQ(capsule->density(), 3.0f);
    EXPECT_EQ(capsule->attachedRigidbody(), body);
    // The ball is at (0, 5 - 2) = (0, 3) and the offset moves the capsule's centre to x = 0.5, so
    // it spans x = -0.5 to 1.5. Without the offset it would end at 1.0 and miss this point, so the
    // check covers position, offset and direction together.
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 3}), capsule);

    auto* joint = ball->GetComponent<DistanceJoint2D>();
    EXPECT_EQ(joint->connectedBody(), anchor->GetComponent<Rigidbody2D>());
    // The two bodies are 2 apart, so a distance measured from their positions would differ from
    // the authored 1.5.
    EXPECT_EQ(joint->distance(), 1.5f);
    EXPECT_FALSE(joint->autoConfigureDistance());
    EXPECT_TRUE(joint->maxDistanceOnly());

    EXPECT_EQ(anchor->FindChild("Rock")->GetComponent<PolygonCollider2D>()->points().size(), 3u);
}

// An unknown name is an error for the scene, but the component is still added.
TEST_F(PhysicsTest, UnknownEnumNamesAreRejected) {
    auto description = nlohmann::json::parse(
        R"({"name": "Odd", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})");
    SceneBuilder builder(world);
    GameObject* odd = builder.Build(description);
    EXPECT_FALSE(builder.Finish());
    // The refused value leaves the field at what it was before.
    EXPECT_EQ(odd->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
}

// Values of the wrong type, or numbers a float cannot hold, never reach the simulation: each is
// refused with its field named, the rest of the scene is built and the world steps on.
TEST_F(PhysicsTest, FieldsOfTheWrongKindOrRangeAreRefusedByName) {
    // A description to build and a piece of the log message it must cause.
    struct Case {
        const char* object;
        const char* message;
    };
    // The largest float is about 3.4e38, so 3.5e38 and 1e39 are valid JSON numbers that overflow
    // only when narrowed. An object whose own name is refused is reported under the fallback
    // 'GameObject', as the name 5 shows.
    const Case cases[] = {
        {R"({"name": "A", "position": [1e39, 0], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})",
         "Field 'position' of 'A'"},
        {R"({"name": "A", "rotation": -1e300, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})",
         "Field 'rotation' of 'A'"},
        {R"({"name": "A", "scale": [1, "2"], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})",
         "Field 'scale' of 'A'"},
        {R"({"name": "A", "components": [{"type": "Rigidbody2D", "drag": 1e39}, {"type": "CircleCollider2D"}]})",
         "Field 'drag' of Rigidbody2D"},
        {R"({"name": "A", "components": [{"type": "Rigidbody2D", "angularDrag": -1e300}, {"type": "CircleCollider2D"}]})",
         "Field 'angularDrag' of Rigidbody2D"},
        {R"({"name": "A", "components": [{"type": "Rigidbody2D", "mass": 1e300}, {"type": "CircleCollider2D"}]})",
         "Field 'mass' of Rigidbody2D"},
        {R"({"name": "A", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "offset": [0, 3.5e38]}]})",
         "Field 'offset' of CircleCollider2D"},
        {R"({"name": 5, "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})", "Field 'name' of 'GameObject'"},
        {R"({"name": "A", "tag": [], "active": 1})", "Field 'tag' of 'A'"},
        {R"({"name": "A", "layer": 1e20})", "Field 'layer' of 'A'"},
        {R"({"name": "A", "components": [{"type": 3}]})", "A component of 'A' needs a text \"type\""},
        {R"({"name": "A", "components": [{"type": "Rigidbody2D", "enabled": "yes"}]})", "A component of 'A'"},
        {R"({"name": "A", "components": {"type": "Rigidbody2D"}})", "Field 'components' of 'A'"},
        {R"({"name": "A", "children": "B"})", "Field 'children' of 'A'"},
        {R"({"prefab": 12})", "A prefab instance needs the prefab's path as text"},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so a message from an earlier one cannot satisfy this check.
        engine::LogCapture log;
        SceneBuilder builder(world);
        builder.Build(nlohmann::json::parse(c.object));
        EXPECT_FALSE(builder.Finish()) << c.object;
        EXPECT_TRUE(log.Contains(c.message)) << c.object;
        // Steps whatever was built, to show that no bad number got as far as the simulation.
        world.RunFrames(3);
        // Empties the world, so that the next case steps only its own objects.
        for (GameObject* root : world.RootObjects()) world.DestroyImmediate(root);
    }
}

// Too deep a tree is refused as a scene, yet Build still hands back the root it made.
TEST_F(PhysicsTest, ObjectTreesNestOnlySoDeep) {
    nlohmann::json tree = {{"name", "Leaf"}};
    // Each turn wraps the tree so far in one more Branch, so the Leaf ends up under 40 of them: 41
    // levels against a limit of 32.
    for (int i = 0; i < 40; ++i) tree = {{"name", "Branch"}, {"children", {tree}}};
    engine::LogCapture log;
    SceneBuilder builder(world);
    ASSERT_NE(builder.Build(tree), nullptr);
    EXPECT_FALSE(builder.Finish());
    EXPECT_TRUE(log.Contains("Objects nest more than 32 deep"));
}

}  // namespace
}  // namespace physics_test
