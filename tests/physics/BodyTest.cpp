/*
 * Checks how bodies move, sleep, carry mass and obey joints by building small scenes, stepping the
 * world and reading the transforms back. The parameterised Motion test runs one free ball through
 * a table of set-ups, and the other tests build their own scenes. Settings go in before the steps
 * that should show their effect, and thresholds come from free fall at 60 steps a second. The last
 * test compares whole-world hashes from two identical runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_test {
namespace {

// How far a free ball at the origin has moved after one second, under each set-up.
struct MotionCase {
    const char* name;
    // Runs once, after the ball is built and before the first step.
    std::function<void(Rigidbody2D&)> setup;
    Vec2 expected;
    // Zero demands exact equality, used where the ball must not move at all.
    float tolerance;
};

class Motion : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(Motion, MovesAsItsSettingsSay) {
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    GetParam().setup(*body);
    // Sixty steps make one second, so an expected position equals a constant speed in units per
    // second.
    Steps(60);
    Vec2 p = ball->transform().position().xy();
    EXPECT_NEAR(p.x, GetParam().expected.x, GetParam().tolerance);
    EXPECT_NEAR(p.y, GetParam().expected.y, GetParam().tolerance);
}

// Free fall for one second in 60 steps: the integrator lands a little below g/2.
constexpr float kFall = -9.81f * 0.5f * 61.0f / 60.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, Motion,
    ::testing::Values(
        MotionCase{"Falls", [](Rigidbody2D&) {}, {0, kFall}, 0.01f},
        MotionCase{"GravityScaleZeroStaysPut", [](Rigidbody2D& b) { b.SetGravityScale(0); }, {0, 0}, 0.0f},
        MotionCase{"GravityScaleNegativeRises", [](Rigidbody2D& b) { b.SetGravityScale(-1); }, {0, -kFall}, 0.01f},
        MotionCase{"KinematicIgnoresGravity", [](Rigidbody2D& b) {
                       // A kinematic body follows its velocity but not gravity: 2 units per second
                       // for one second ends at x = 2.
                       b.SetBodyType(RigidbodyType2D::Kinematic);
                       b.SetVelocity({2, 0});
                   }, {2, 0}, 0.001f},
        MotionCase{"StaticNeverMoves", [](Rigidbody2D& b) {
                       // A static body is given the same velocity as the kinematic one and must
                       // ignore it.
                       b.SetBodyType(RigidbodyType2D::Static);
                       b.SetVelocity({2, 0});
                   }, {0, 0}, 0.0f},
        MotionCase{"AsleepStaysPut", [](Rigidbody2D& b) { b.Sleep(); }, {0, 0}, 0.0f},
        MotionCase{"NotSimulatedStaysPut", [](Rigidbody2D& b) { b.SetSimulated(false); }, {0, 0}, 0.0f},
        MotionCase{"ImpulseGivesSpeed", [](Rigidbody2D& b) {
                       b.SetGravityScale(0);
                       // The mass has to be set before the impulse, which is divided by it: 6 / 2
                       // gives 3 units per second.
                       b.SetMass(2);
                       b.AddForce({6, 0}, ForceMode2D::Impulse);
                   }, {3, 0}, 0.001f},
        MotionCase{"FrozenXFallsStraight", [](Rigidbody2D& b) {
                       // The sideways velocity of 5 must be dropped while the fall goes on as
                       // usual.
                       b.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
                       b.SetVelocity({5, 0});
                   }, {0, kFall}, 0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravityIsTheWorldsOwnAndAppliesToEveryBodyInIt) {
    Physics2D::SetGravity({0, 0});
    GameObject* ball = Ball({0, 0});
    {
        World other;  // a world of its own keeps the usual pull
        EXPECT_EQ(other.physics().settings().gravity, (Vec2{0.0f, -9.81f}));
    }
    Steps(10);
    EXPECT_EQ(ball->transform().position().y, 0.0f);
    // The settings are changed in place on a running world, and the ball that already exists must
    // follow. One second of sideways pull moves it about 4.99, well past the limit of 4.
    world.physics().settings().gravity = {9.81f, 0};
    Steps(60);
    EXPECT_GT(ball->transform().position().x, 4.0f);
}

TEST_F(PhysicsTest, SleepingBodyWaitsForWakeUp) {
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    // Gravity alone must not wake a sleeping body, so the ten steps below leave it exactly where
    // it was.
    body->Sleep();
    Steps(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(ball->transform().position().y, 0.0f);
    body->WakeUp();
    EXPECT_TRUE(body->IsAwake());
    Steps(10);
    // Ten steps of fall cover 9.81 * 55 / 3600, about 0.15.
    EXPECT_LT(ball->transform().position().y, -0.1f);

    // A body resting on the ground wakes when its gravity turns over.
    Box({10, 0}, {4, 1});
    GameObject* resting = Ball({10, 1});
    // The ball starts touching the box top at 0.5, so a second and a half is enough for it to
    // settle and fall asleep.
    Steps(90);
    auto* restingBody = resting->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(restingBody->IsSleeping());
    restingBody->SetGravityScale(-1);
    // There is no WakeUp call: changing the gravity scale must wake the body by itself. Thirty
    // steps then lift it about 1.27 from y = 1, to about 2.27.
    Steps(30);
    EXPECT_GT(resting->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, BodyStartingAsleepFromItsSleepMode) {
    GameObject* ball = Object("Ball", {0, 0});
    auto* body = ball->AddComponent<Rigidbody2D>();  // enabled at once: too late for a sleep mode
    EXPECT_TRUE(body->IsAwake());
    GameObject* later = Object("Later", {3, 0});
    // The object is inactive while the component is added and configured, so the body is first
    // enabled with its sleep mode already set.
    later->SetActive(false);
    auto* sleeper = later->AddComponent<Rigidbody2D>();
    sleeper->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
    later->AddComponent<CircleCollider2D>();
    later->SetActive(true);
    Steps(10);
    EXPECT_TRUE(sleeper->IsSleeping());
    EXPECT_EQ(later->transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({1, 0});
    Steps(1);
    ball->transform().SetPosition(Vec2{10, 10});
    ball->transform().SetRotation(90);
    // The body reports the new pose at once, with no step in between.
    EXPECT_EQ(body->position(), (Vec2{10, 10}));
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-4f);
    Steps(60);
    // One second at speed 1 from x = 10 gives 11. The jump itself must not count as motion and
    // change the velocity.
    EXPECT_NEAR(ball->transform().position().x, 11.0f, 0.001f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, MassIsKeptWhenCollidersComeAndGo) {
    // A line body: switched-off segments while drawing, then a mass, then the segments switched on.
    GameObject* line = Object("Line", {0, 0});
    auto* body = line->AddComponent<Rigidbody2D>();
    std::vector<CapsuleCollider2D*> segments;
    for (int i = 0; i < 3; ++i) {
        GameObject* seg = world.CreateGameObject("Segment", line);
        seg->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        auto* capsule = seg->AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(CapsuleDirection2D::Horizontal);
        capsule->SetSize({1.1f, 0.1f});
        capsule->SetEnabled(false);
        segments.push_back(capsule);
    }
    // The mass is set while no segment is enabled, so enabling them afterwards must not replace it
    // with one worked out from their shapes.
    body->SetMass(1.5f);
    for (auto* s : segments) s->SetEnabled(true);
    Steps(1);
    EXPECT_FLOAT_EQ(body->mass(), 1.5f);
    // The segments sit at x = 0, 1 and 2, so the centre of mass lies at 1 even though the mass was
    // given by hand.
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-3f);
    body->SetUseAutoMass(true);
    // A 1.1 by 0.1 capsule is a 1.0 by 0.1 rectangle plus two half circles of radius 0.05, an area
    // of about 0.108. Three at density 1 weigh about 0.324; the overlaps between neighbours count
    // twice.
    EXPECT_NEAR(body->mass(), 3.0f * (1.0f * 0.1f + 3.14159265f * 0.0025f), 0.01f);
}

TEST_F(PhysicsTest, ColliderParentedOntoABodyMovesWithIt) {
    GameObject* segment = Box({0, 0}, {1, 1}, "Line");
    ASSERT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);  // built as a static collider
    GameObject* line = Object("Line", {0, 0});
    line->AddComponent<Rigidbody2D>();
    // The collider already exists as a static one, so taking a new parent has to move it over to
    // the line's body.
    segment->SetParent(line);
    Steps(30);
    auto* box = segment->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), line->GetComponent<Rigidbody2D>());
    EXPECT_LT(box->bounds().center().y, -1.0f);
    // Thirty steps drop the unit box about 1.27, so its top is near -0.77 and the origin is clear.
    // A hit here would mean the old static shape had stayed behind.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, DistanceJointKeepsItsDistance) {
    // A pendulum from a world point, and two bodies tied to each other.
    GameObject* bob = Ball({2, 5});
    auto* toWorld = bob->AddComponent<DistanceJoint2D>();
    // No connected body is set, so the anchor is a point in the world, two units left of the bob.
    toWorld->SetConnectedAnchor({0, 5});
    GameObject* a = Ball({10, 5});
    // A kinematic body stays put without falling, which gives the second ball a fixed point to
    // swing from.
    a->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* b = Ball({10, 2});
    auto* tied = b->AddComponent<DistanceJoint2D>();
    tied->SetConnectedBody(a->GetComponent<Rigidbody2D>());
    b->GetComponent<Rigidbody2D>()->SetVelocity({4, 0});

    // No distance was set by hand: the joints take it from where their ends are, 2 and 3 units
    // apart.
    Steps(1);
    EXPECT_TRUE(toWorld->isActive());
    EXPECT_NEAR(toWorld->distance(), 2.0f, 1e-5f);
    EXPECT_NEAR(tied->distance(), 3.0f, 1e-5f);
    for (int i = 0; i < 12; ++i) {
        Steps(10);
        EXPECT_NEAR(Vec2::Distance(toWorld->worldAnchor(), toWorld->worldConnectedAnchor()), 2.0f, 0.02f);
        EXPECT_NEAR(Vec2::Distance(tied->worldAnchor(), tied->worldConnectedAnchor()), 3.0f, 0.02f);
    }
    EXPECT_LT(bob->transform().position().y, 4.5f) << "the pendulum swung";

    // A rope lets the ends come closer; a joint whose body goes away drops out and comes back.
    tied->SetMaxDistanceOnly(true);
    // One unit below the kinematic ball, well inside the rope's length of 3. A rigid joint would
    // push it back out, a rope leaves it there.
    b->transform().SetPosition(Vec2{10, 4});
    b->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Steps(1);
    EXPECT_LT(Vec2::Distance(tied->worldAnchor(), tied->worldConnectedAnchor()), 2.0f);
    a->GetComponent<Rigidbody2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(tied->isActive());
    a->GetComponent<Rigidbody2D>()->SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(tied->isActive());
    // The ends are now much closer than 3, so this shows that the joint kept its old distance and
    // did not measure again on its return.
    EXPECT_NEAR(tied->distance(), 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, SameSetUpGivesTheSameStateHash) {
    auto run = [] {
        World w;
        GameObject* ground = w.CreateGameObject("Ground");
        ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
        for (int i = 0; i < 20; ++i) {
            GameObject* o = w.CreateGameObject("Body");
            // The sideways offsets and growing rotations make the pile tumble, so the run
            // exercises many uneven contacts and not one neat stack.
            o->transform().SetPosition(Vec2{0.3f * static_cast<float>(i % 5), 1.0f + 1.1f * static_cast<float>(i)});
            o->transform().SetRotation(7.0f * static_cast<float>(i));
            o->AddComponent<Rigidbody2D>();
            if (i % 2) {
                o->AddComponent<CircleCollider2D>();
            } else {
                o->AddComponent<BoxCollider2D>();
            }
        }
        uint64_t start = w.physics().StateHash();
        w.RunFrames(240);
        return std::pair{start, w.physics().StateHash()};
    };
    auto first = run();
    auto second = run();
    // Both the starting and final hashes must agree, so a mismatch in the first points at the
    // set-up and one in the second at the simulation.
    EXPECT_EQ(first, second);
    // Guards against a hash that ignores motion, which would make the comparison above pass for
    // nothing.
    EXPECT_NE(first.first, first.second);
}

}  // namespace
}  // namespace physics_test
