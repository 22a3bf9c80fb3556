#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneBuilder.h"

namespace physics_test {
namespace {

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
    ASSERT_TRUE(builder.Finish());
    GameObject* ball = anchor->FindChild("Ball");
    ASSERT_NE(ball, nullptr);

    EXPECT_EQ(anchor->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.5f);
    EXPECT_EQ(body->mass(), 2.0f);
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
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 3}), capsule);

    auto* joint = ball->GetComponent<DistanceJoint2D>();
    EXPECT_EQ(joint->connectedBody(), anchor->GetComponent<Rigidbody2D>());
    EXPECT_EQ(joint->distance(), 1.5f);
    EXPECT_FALSE(joint->autoConfigureDistance());
    EXPECT_TRUE(joint->maxDistanceOnly());

    EXPECT_EQ(anchor->FindChild("Rock")->GetComponent<PolygonCollider2D>()->points().size(), 3u);
}

TEST_F(PhysicsTest, UnknownEnumNamesAreRejected) {
    auto description = nlohmann::json::parse(
        R"({"name": "Odd", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})");
    SceneBuilder builder(world);
    GameObject* odd = builder.Build(description);
    EXPECT_FALSE(builder.Finish());
    EXPECT_EQ(odd->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
}

}  // namespace
}  // namespace physics_test
