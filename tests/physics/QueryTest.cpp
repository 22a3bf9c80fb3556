/*
 * Pins down what rays, point queries and collider bounds report, mostly without running a step, so
 * that the answers must come from the current transforms and components. Ray tests work out the
 * expected distances from the box faces, and the parameterised Shapes suite probes one point per
 * case against a freshly built shape. Only a few tests advance the world, where a body has to
 * fall, come to rest or exist in the simulation first.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

// Both boxes lie on the ray, and each check takes one more thing away from what it can meet: the
// near collider, the far object, the length, the layer. The near box is a trigger, so this also
// shows that rays report triggers.
TEST_F(PhysicsTest, RaycastHitsTheFirstColliderThatIsSwitchedOn) {
    GameObject* nearBox = Box({3, 0}, {1, 1}, "Near");
    GameObject* farBox = Box({6, 0}, {1, 1}, "Far");
    nearBox->GetComponent<BoxCollider2D>()->SetTrigger(true);

    // The direction has length 2 but counts as a direction only. The near face is at 3 - 0.5 =
    // 2.5, so the distance is 2.5 and the fraction 2.5 / 10 = 0.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.fraction, 0.25f, 0.002f);

    nearBox->GetComponent<BoxCollider2D>()->SetEnabled(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().tag, "Far");

    farBox->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));

    farBox->SetActive(true);
    // The far box's near face is at 6 - 0.5 = 5.5, half a unit past the end of this ray.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5)) << "too short to reach the far box";
    farBox->layer = 9;
    // The mask has every bit set except bit 9, so the box on layer 9 is passed over. The call
    // after it shows that the default length and mask do reach the box.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, ~(1u << 9)));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}));
}

// A ray that starts inside a collider reports it at distance 0, unless the world's setting turns
// such hits off.
TEST_F(PhysicsTest, RaycastFromInsideAColliderHitsItAtTheStart) {
    GameObject* box = Box({0, 0}, {2, 2});
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, {0, 0}, 10)) << "no direction, no ray";

    // Without start-inside hits, a ray from inside a zone finds the wall beyond it.
    GameObject* wall = Box({4, 0}, {1, 4}, "Wall");
    // The start at x = 0.5 is inside the box, which is now passed over. The wall's near face is at
    // 4 - 0.5 = 3.5, giving 3.5 - 0.5 = 3.0.
    world.physics().settings().queriesStartInColliders = false;
    hit = Physics2D::Raycast({0.5f, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.distance, 3.0f, 0.02f);
}

// Covers the cases where sorting or merging could go wrong: a start inside a collider, two faces
// that touch, two colliders at equal distance, and one collider made of several pieces that must
// still be reported once.
TEST_F(PhysicsTest, RaycastAllMeetsEveryColliderOnceNearestFirst) {
    GameObject* zone = Box({0, 0}, {2, 2}, "Zone");
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* flushBehind = Box({1.5f, 0}, {1, 1}, "FlushBehind");  // its face on the zone's far face
    Box({3.5f, 0}, {1, 1}, "Second");
    Box({3.5f, 0}, {1, 2}, "SameFace");  // the same near face as "Second", made after it
    auto* capsule = Object("Capsule", {6, 0}, "Capsule")->AddComponent<CapsuleCollider2D>();  // three pieces
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    capsule->SetSize({2, 1});
    Box({0, 5}, {1, 1}, "Aside");

    std::vector<std::string> met;
    std::vector<float> at;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 20)) {
        met.push_back(hit.collider->gameObject().tag);
        at.push_back(hit.distance);
    }
    // Distances from x = 0.5: the zone holds the start (0), FlushBehind's face is at 1.0 (0.5),
    // Second and SameFace share the face at 3.0 (2.5), and the capsule's tip is at 6 - 1 = 5
    // (4.5). The tie is resolved in creation order, and Aside at y = 5 is off the ray.
    EXPECT_EQ(met, (std::vector<std::string>{"Zone", "FlushBehind", "Second", "SameFace", "Capsule"}));
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(at[0], 0.0f) << "the zone holds the start";
    EXPECT_NEAR(at[1], 0.5f, 0.02f);
    EXPECT_NEAR(at[2], 2.5f, 0.02f);
    EXPECT_NEAR(at[3], 2.5f, 0.02f);
    EXPECT_NEAR(at[4], 4.5f, 0.02f);

    world.physics().settings().queriesStartInColliders = false;
    // This ray ends at x = 2.5, short of the pair at 3.0. FlushBehind must still be met although
    // its face coincides with the far face of the zone that is passed over.
    std::vector<RaycastHit2D> fromInside = Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 2);
    ASSERT_EQ(fromInside.size(), 1u) << "the zone around the start is not met; the ray is too short for more";
    EXPECT_EQ(fromInside[0].collider, flushBehind->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(Physics2D::RaycastAll({0.5f, 0}, {0, 0}, 10).empty()) << "no direction, no ray";
}

// OverlapPoint gives one collider or null, OverlapPointAll gives all of them in creation order;
// both leave out what is disabled or masked.
TEST_F(PhysicsTest, OverlapPointSeesTriggersAndSkipsSwitchedOffColliders) {
    GameObject* zone = Box({0, 0}, {4, 4}, "Zone");
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* ball = Ball({1, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);

    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), zone->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
    // x = 1.2 lies in the zone, which reaches to 2, and in the ball, which spans 0.5 to 1.5.
    auto both = Physics2D::OverlapPointAll({1.2f, 0});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], zone->GetComponent<BoxCollider2D>());  // creation order
    EXPECT_EQ(both[1], ball->GetComponent<CircleCollider2D>());

    zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), ball->GetComponent<CircleCollider2D>());
    zone->layer = 2;  // "Ignore Raycast" is left out unless asked for
    zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
    // The collider is enabled again, so only the default mask can be hiding it; asking for all
    // layers brings it back.
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({-1, 0}, Physics2D::kAllLayers), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedByCode) {
    GameObject* box = Box({0, 0}, {1, 1});
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->transform().SetPosition(Vec2{10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({10, 0}), nullptr);
    box->transform().SetLocalScale({3, 1, 1});
    // Tripled in width the box spans 8.5 to 11.5; unscaled it would end at 10.5 and miss this
    // point.
    EXPECT_NE(Physics2D::OverlapPoint({11.2f, 0}), nullptr);
}

// A query settles only what changed since the one before; every kind of change must still show,
// with no step in between.
TEST_F(PhysicsTest, QueriesSeeEveryChangeMadeSinceTheLastQuery) {
    // One kind of change, applied to a box that a query has already found.
    struct Case {
        const char* name;
        std::function<void(GameObject& box, GameObject& holder)> change;
        bool hitAfter;  // whether a ray along y = 0 from x = -5 then meets the box
    };
    // The ray runs at y = 0.2 and the box first spans y = 0 to 1. A height of 0.1 around y = 0.5
    // leaves 0.45 to 0.55, above the ray; the offset lifts the box to 3 to 4; re-parenting keeps
    // the local position, so the holder at y = 6 carries the box's centre to 6.5.
    const Case cases[] = {
        {"reshaped", [](GameObject& box, GameObject&) { box.GetComponent<BoxCollider2D>()->SetSize({1, 0.1f}); }, false},
        {"offset", [](GameObject& box, GameObject&) { box.GetComponent<BoxCollider2D>()->SetOffset({0, 3}); }, false},
        {"switched off", [](GameObject& box, GameObject&) { box.GetComponent<BoxCollider2D>()->SetEnabled(false); }, false},
        {"deactivated", [](GameObject& box, GameObject&) { box.SetActive(false); }, false},
        {"masked layer", [](GameObject& box, GameObject&) { box.layer = Layers::kIgnoreRaycast; }, false},
        {"re-parented onto a moved holder", [](GameObject& box, GameObject& holder) { box.SetParent(&holder, false); }, false},
        {"scaled", [](GameObject& box, GameObject&) { box.transform().SetLocalScale({1, 0.1f, 1}); }, false},
    };
    for (const Case& c : cases) {
        GameObject* box = Box({0, 0.5f}, {1, 1});
        GameObject* holder = Object("Holder", {0, 6});
        // This first ray and the bounds read after it settle the box as it was, so a stale result
        // would show up after the change.
        ASSERT_TRUE(Physics2D::Raycast({-5, 0.2f}, {1, 0}, 10)) << c.name;
        ASSERT_NEAR(box->GetComponent<BoxCollider2D>()->bounds().min.y, 0.0f, 0.02f) << c.name;
        c.change(*box, *holder);
        EXPECT_EQ(static_cast<bool>(Physics2D::Raycast({-5, 0.2f}, {1, 0}, 10)), c.hitAfter) << c.name;
        // Each case must leave the world empty, or its box could be hit by the next case's ray.
        // The box goes first because one case made it a child of the holder.
        world.DestroyImmediate(box);
        world.DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, ABodysOwnQuestionsSeeItsMovesAndReshapesAtOnce) {
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    auto* circle = ball->GetComponent<CircleCollider2D>();
    // One step puts the body into the simulation, so the moves below have to override a pose it
    // already holds.
    Steps(1);
    ball->transform().SetPosition(Vec2{3, 2});
    ball->transform().SetRotation(30);
    EXPECT_EQ(body->position(), (Vec2{3, 2}));
    EXPECT_NEAR(body->rotation(), 30.0f, 1e-4f);
    circle->SetRadius(2);
    // The centre moved to x = 3 and the radius became 2, so the right edge is at 5 and the point
    // at 4.5 is inside.
    EXPECT_NEAR(circle->bounds().max.x, 5.0f, 0.01f);
    EXPECT_TRUE(circle->OverlapPoint({4.5f, 2}));
    EXPECT_NE(Physics2D::OverlapPoint({4.5f, 2}), nullptr) << "the world's queries agree";
}

// The shapes, probed point by point.
struct ShapeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Adds the shape to an object at the origin; it may also turn, scale or give children to that
    // object.
    std::function<void(GameObject&)> make;
    Vec2 point;
    bool inside;
};

class Shapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// The shape is the only thing in the world, so any hit at the point means that the point is inside
// it.
TEST_P(Shapes, ContainTheRightPoints) {
    GameObject* o = Object("Shape", {0, 0});
    GetParam().make(*o);
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().point) != nullptr, GetParam().inside);
}

// The size is the full extent: 3 by 1 lying flat has caps of radius 0.5 centred at x = -1 and 1.
void Capsule(GameObject& o, Vec2 size, CapsuleDirection2D dir) {
    auto* c = o.AddComponent<CapsuleCollider2D>();
    c->SetSize(size);
    c->SetDirection(dir);
}

// Counterclockwise, with its notch over x and y from 1 to 2; a convex hull would wrongly cover
// part of it.
const std::vector<Vec2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The cut corner (1.45, 0.45) is inside the capsule's 3 by 1 bounds but about 0.64 from the cap's
// centre at (1, 0), beyond its radius of 0.5. The cap point (1.4, 0) is only 0.4 away.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        ShapeCase{"CapsuleAcrossMiddle", [](GameObject& o) { Capsule(o, {3, 1}, CapsuleDirection2D::Horizontal); }, {0, 0.45f}, true},
        ShapeCase{"CapsuleCap", [](GameObject& o) { Capsule(o, {3, 1}, CapsuleDirection2D::Horizontal); }, {1.4f, 0}, true},
        ShapeCase{"CapsuleCutCorner", [](GameObject& o) { Capsule(o, {3, 1}, CapsuleDirection2D::Horizontal); }, {1.45f, 0.45f}, false},
        ShapeCase{"CapsuleVertical", [](GameObject& o) { Capsule(o, {1, 3}, CapsuleDirection2D::Vertical); }, {0, 1.4f}, true},
        ShapeCase{"CapsuleVerticalSide", [](GameObject& o) { Capsule(o, {1, 3}, CapsuleDirection2D::Vertical); }, {0.7f, 0}, false},
        ShapeCase{"CapsuleOffset", [](GameObject& o) {
                      Capsule(o, {1, 3}, CapsuleDirection2D::Vertical);
                      o.GetComponent<CapsuleCollider2D>()->SetOffset({5, 0});
                  }, {5, 1.4f}, true},
        ShapeCase{"ConcavePolygonArm", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->SetPoints(kLShape); }, {0.5f, 1.5f}, true},
        ShapeCase{"ConcavePolygonNotch", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->SetPoints(kLShape); }, {1.5f, 1.5f}, false},
        ShapeCase{"ClockwisePolygon", [](GameObject& o) {
                      // Listed clockwise on purpose: the winding must not turn the inside out.
                      o.AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
                  }, {0.5f, 0.5f}, true},
        ShapeCase{"EdgeHasNoInside", [](GameObject& o) { o.AddComponent<EdgeCollider2D>()->SetPoints({{-1, 0}, {1, 0}}); }, {0, 0}, false},
        ShapeCase{"RotatedScaledBox", [](GameObject& o) {
                      // The scale stretches the box along its own x axis, and the turn then stands
                      // that long side upright, which is why a point at y = 1.8 is inside.
                      o.transform().SetRotation(90);
                      o.transform().SetLocalScale({4, 1, 1});
                      o.AddComponent<BoxCollider2D>();
                  }, {0, 1.8f}, true},
        ShapeCase{"RotatedChildOfABody", [](GameObject& o) {
                      // The body sits on the parent while the collider sits on a turned child, so
                      // the child's local pose must be applied to the shape. The 3 long segment
                      // stands upright at x = 2 and reaches from y = -1.5 to 1.5.
                      o.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
                      GameObject* seg = o.world().CreateGameObject("Segment", &o);
                      seg->transform().SetLocalPosition({2, 0, 0});
                      seg->transform().SetLocalRotation(90);
                      seg->AddComponent<BoxCollider2D>()->SetSize({3, 0.2f});
                  }, {2, 1.4f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One ball falls onto the edge and the other, with gravity reversed, rises against it. Each comes
// to rest one radius, 0.5, from the line; they are 2 apart in x so that they cannot touch each
// other.
TEST_F(PhysicsTest, EdgesStopBodiesFromEitherSide) {
    GameObject* edge = Object("Edge", {0, 0});
    edge->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
    GameObject* above = Ball({0, 2});
    GameObject* below = Ball({2, -2});
    below->GetComponent<Rigidbody2D>()->SetGravityScale(-1);
    Steps(60);
    EXPECT_NEAR(above->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(below->transform().position().y, -0.5f, 0.05f);
}

TEST_F(PhysicsTest, ColliderBoundsFollowTheBody) {
    GameObject* ball = Ball({0, 5});
    Bounds2D before = ball->GetComponent<CircleCollider2D>()->bounds();
    EXPECT_NEAR(before.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(before.center().y, 5.0f, 1e-4f);
    Steps(30);
    Bounds2D after = ball->GetComponent<CircleCollider2D>()->bounds();
    EXPECT_NEAR(after.center().y, ball->transform().position().y, 1e-4f);
    // Proves that the ball really fell; otherwise the comparison above would also hold for a ball
    // that stayed put.
    EXPECT_LT(after.center().y, 4.0f);
}

}  // namespace
}  // namespace physics_test
