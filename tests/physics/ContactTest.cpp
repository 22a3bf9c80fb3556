/*
 * Checks when contact messages arrive, what they say and which objects receive them. Scenes drop
 * or place a ball on a box, step the world and read the ContactLog components, which keep the
 * calls as text such as "CollisionEnter:Ground" and the Collision2D values. Contacts are then
 * ended by moving an object, disabling a collider or ignoring a layer pair. The last test changes
 * or destroys objects from inside a handler, while other contacts of the same step are still to be
 * delivered.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The parameter is true for a trigger ground and false for a solid one.
class ContactKinds : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// A ball falls onto (or through) a ground box; then it is taken away.
TEST_P(ContactKinds, EnterAndExitReachBothObjectsWithTheOtherTag) {
    bool trigger = GetParam();
    GameObject* ground = Box({0, 0}, {10, 1});
    ground->GetComponent<BoxCollider2D>()->SetTrigger(trigger);
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = Ball({0, 2});
    auto* ballLog = ball->AddComponent<ContactLog>();

    Steps(60);
    std::string kind = trigger ? "Trigger" : "Collision";
    ASSERT_FALSE(groundLog->calls.empty());
    // The first entry is read, not the last, because a ball falling through a trigger has already
    // left it after 60 steps: it drops about 4.99 from y = 2.
    EXPECT_EQ(groundLog->calls.front(), kind + "Enter:Player");
    ASSERT_FALSE(ballLog->calls.empty());
    EXPECT_EQ(ballLog->calls.front(), kind + "Enter:Ground");

    // On solid ground this jump is what ends the contact. In the trigger case the exit is already
    // logged, and the jump must add nothing.
    ball->transform().SetPosition(Vec2{0, 20});
    Steps(1);
    EXPECT_EQ(groundLog->calls.back(), kind + "Exit:Player");
    EXPECT_EQ(ballLog->calls.back(), kind + "Exit:Ground");
    // One enter and one exit, with no repeats while the ball rested or passed through.
    EXPECT_EQ(groundLog->calls.size(), 2u);
    EXPECT_EQ(ballLog->calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(TriggerAndSolid, ContactKinds, ::testing::Bool());

TEST_F(PhysicsTest, CollisionTellsTheOtherSideAndHowTheyMet) {
    GameObject* ground = Box({0, 0}, {10, 1});
    GameObject* ball = Ball({0, 2});
    auto* log = ball->AddComponent<ContactLog>();
    Steps(60);
    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision2D& c = log->collisions.front();
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.collider, ground->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, ball->GetComponent<CircleCollider2D>());
    // The ground has a collider but no Rigidbody2D, so handlers must expect null here.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_FALSE(c.contacts.empty());
    // The box is one unit high and centred on the origin, so its top is at 0.5.
    EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
    // The value is the other side's velocity minus the ball's own. A fall of one unit reaches
    // about 4.4 downward, which shows as about +4.4.
    EXPECT_GT(c.relativeVelocity.y, 1.0f);               // the ground "rises" toward the falling ball
}

TEST_F(PhysicsTest, CollidersOnAChildReportToTheChildAndToTheBody) {
    GameObject* ground = Box({0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* body = Object("Line", {0, 2}, "Body");
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<ContactLog>();
    GameObject* segment = world.CreateGameObject("Segment", body);
    // The child and the body get different tags, so the ground's log can show which of the two was
    // reported to it.
    segment->tag = "Line";
    segment->AddComponent<CircleCollider2D>();
    auto* segmentLog = segment->AddComponent<ContactLog>();

    Steps(60);
    // The child sits at local zero, so its position must match the body's exactly and not trail a
    // step behind.
    EXPECT_EQ(segment->transform().position().y, body->transform().position().y);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(segmentLog->calls, std::vector<std::string>{"CollisionEnter:Ground"});
    EXPECT_EQ(bodyLog->calls, std::vector<std::string>{"CollisionEnter:Ground"});
    // The other side's Collision2D names the body's object.
    EXPECT_EQ(groundLog->calls, std::vector<std::string>{"CollisionEnter:Body"});
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContacts) {
    GameObject* zone = Box({0, 0}, {4, 4}, "Zone");
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* ball = Ball({0, 0});
    // Without gravity the ball stays inside the zone, so only the switching can begin or end the
    // contact.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* log = ball->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(log->calls, std::vector<std::string>{"TriggerEnter:Zone"});
    // Nothing moves here: disabling the collider has to send the exit by itself.
    zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // The ball is still inside, and enabling the collider again must count as a new contact.
    zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(log->calls.back(), "TriggerEnter:Zone");
}

TEST_F(PhysicsTest, LayerMatrixStopsACollision) {
    for (bool ignore : {false, true}) {
        // A new world for both passes keeps the first ball's contacts and position out of the
        // second.
        World fresh;
        GameObject* ground = fresh.CreateGameObject("Ground");
        ground->layer = 9;
        ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        GameObject* ball = fresh.CreateGameObject("Ball");
        ball->layer = 8;
        ball->transform().SetPosition(Vec2{0, 2});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>();
        auto* log = ball->AddComponent<ContactLog>();
        Physics2D::IgnoreLayerCollision(8, 9, ignore);
        // The pair is set as (8, 9) and read as (9, 8), so the matrix must not depend on the
        // order.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(9, 8), ignore);
        fresh.RunFrames(60);
        if (ignore) {
            // With nothing to stop it the ball falls from 2 to about -2.99.
            EXPECT_LT(ball->transform().position().y, -2.0f);
            EXPECT_TRUE(log->calls.empty());
        } else {
            EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
            EXPECT_EQ(log->calls.size(), 1u);
        }
    }
}

TEST_F(PhysicsTest, IgnoringLayersMidContactEndsTheContact) {
    GameObject* ground = Box({0, 0}, {10, 1});
    // The layers are assigned after the colliders were made, so the engine has to pick up a later
    // change.
    ground->layer = 9;
    // At y = 1 the ball already touches the box, so the contact begins within the first steps.
    GameObject* ball = Ball({0, 1});
    ball->layer = 8;
    auto* log = ball->AddComponent<ContactLog>();
    Steps(10);
    ASSERT_EQ(log->calls.size(), 1u);
    Physics2D::IgnoreLayerCollision(8, 9);
    Steps(30);
    EXPECT_EQ(log->calls.back(), "CollisionExit:Ground");
    // Thirty steps of free fall take the ball about 1.27 down from y = 1, to about -0.27, which is
    // inside the box.
    EXPECT_LT(ball->transform().position().y, 0.0f);
}

// What a contact handler may do to either side: the rest of the delivery and the world go on.
struct Vandal : Component {
    // The two destroy acts differ in timing: DestroyImmediate removes the ball while the handler
    // is still running, while Destroy is the ordinary request.
    enum class Act { DestroySelf, DestroyOther, DestroyOtherNow, DeactivateOther } act;
    explicit Vandal(Act a) : act(a) {}
    int calls = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Counted before acting, because the act may destroy this very object. For the same reason
        // nothing is read from c or the component afterwards.
        ++calls;
        World& w = gameObject().world();
        switch (act) {
            case Act::DestroySelf: w.Destroy(&gameObject()); break;
            case Act::DestroyOther: w.Destroy(c.gameObject); break;
            case Act::DestroyOtherNow: w.DestroyImmediate(c.gameObject); break;
            case Act::DeactivateOther: c.gameObject->SetActive(false); break;
        }
    }
};

class ContactVandalism : public PhysicsTest, public ::testing::WithParamInterface<Vandal::Act> {};

TEST_P(ContactVandalism, ChangingTheObjectsInAHandlerIsSafe) {
    // Three balls land on the ground in the same step; the ground's handler acts on each.
    GameObject* ground = Box({0, 0}, {20, 1});
    // A Ref turns false once its object is destroyed, so it can still be asked after the steps,
    // when a raw pointer might dangle.
    Ref<GameObject> groundRef(ground);
    auto* vandal = ground->AddComponent<Vandal>(GetParam());
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
        // The balls stand at x = -3, 0 and 3 at the same height, so they reach the ground
        // together.
        GameObject* b = Ball({-3.0f + 3.0f * static_cast<float>(i), 1.5f});
        b->AddComponent<ContactLog>();
        balls.emplace_back(b);
    }
    Steps(60);
    bool groundGone = GetParam() == Vandal::Act::DestroySelf;
    EXPECT_EQ(static_cast<bool>(groundRef), !groundGone);
    // The component goes with the ground, so its pointer may be read only if the ground survived.
    if (!groundGone) {
        // Removing one ball must not swallow the messages for the other two.
        EXPECT_EQ(vandal->calls, 3);
    }
    int alive = 0;
    for (auto& b : balls) alive += b ? 1 : 0;
    switch (GetParam()) {
        case Vandal::Act::DestroySelf: EXPECT_EQ(alive, 3); break;
        // A deactivated ball still exists, so its Ref stays true; only the two destroy acts in the
        // default branch empty them.
        case Vandal::Act::DeactivateOther: EXPECT_EQ(alive, 3); break;
        default: EXPECT_EQ(alive, 0); break;
    }
    // Passes if stepping still works after the changes; in the DestroySelf case the balls now have
    // no ground under them.
    Steps(10);  // and the world goes on
}

INSTANTIATE_TEST_SUITE_P(Acts, ContactVandalism,
                         ::testing::Values(Vandal::Act::DestroySelf, Vandal::Act::DestroyOther,
                                           Vandal::Act::DestroyOtherNow, Vandal::Act::DeactivateOther));

}  // namespace
}  // namespace physics_test
