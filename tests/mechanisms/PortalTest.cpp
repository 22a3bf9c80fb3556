/*
 * Checks the jump between two linked portals: what happens to the ball and when, who is carried,
 * and what the clock does to it. A jump shrinks the ball into the entry for one animTime, holds it
 * asleep at the exit for a second and grows it back over a third; the pair then stays shut for
 * resetTime. The tests read the jump flag to tell shut from open, and their waits add up these
 * spans.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/gameplay/mechanisms/Portal.h"
#include "mechanisms/MechanismFixture.h"

namespace tamblin::mechanisms_test {
namespace {

constexpr Vec2 kEntry{-2.0f, 0.0f};
// Differs from the entry in both x and y, so each coordinate shows that the ball has arrived.
constexpr Vec2 kExit{2.0f, 1.0f};
constexpr Vec2 kSpeed{3.0f, 0.0f};
constexpr float kSpin = 90.0f;

class PortalTest : public MechanismTest {
protected:
    PortalTest() {
        entry = MakePortal("Entry", kEntry);
        exit = MakePortal("Exit", kExit);
        // Linked both ways, so that either end finds its partner and both shut together.
        entry->otherPortal = exit;
        exit->otherPortal = entry;
    }
    Portal* MakePortal(const std::string& name, Vec2 at) {
        engine::GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition(at);
        auto* ring = o->AddComponent<engine::CircleCollider2D>();
        ring->SetRadius(0.3f);
        ring->SetTrigger(true);
        return o->AddComponent<Portal>();
    }
    // Runs frames until the pair starts a jump; the game time it started, or -1 after `limit` frames.
    double UntilJump(int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            // The flag is read after each frame, so the time returned is that of the frame in
            // which the jump began.
            if (entry->jump) return Now();
        }
        return -1.0;
    }
    // Sends `body` through the entry from a little before it; whether it flies on untouched.
    bool PassesThrough(engine::Rigidbody2D* body) {
        // 0.8 away is outside the 0.6 at which a body of radius 0.3 touches the ring of radius
        // 0.3, so the body enters anew.
        Vec2 from = kEntry - Vec2{0.8f, 0.0f};
        body->transform().SetPosition(from);
        body->SetVelocity(kSpeed);
        Seconds(0.5);
        Vec3 at = body->transform().position();
        // Untouched, it covers 1.5 in 0.5 s, from x -2.8 to -1.3, clear of the ring on the far
        // side. The 0.05 allows for one frame of travel, and a body that was being shrunk fails on
        // its scale.
        return std::abs(at.x - (from.x + kSpeed.x * 0.5f)) < 0.05f && std::abs(at.y - from.y) < 1e-4f &&
               body->transform().localScale().x == 1.0f;
    }

    Portal* entry = nullptr;
    Portal* exit = nullptr;
};

TEST_F(PortalTest, TheBallComesOutOfTheOtherEndMovingAsItWentInAtTwiceTheAnimationTime) {
    engine::Rigidbody2D* ball = Drifter(kEntry - Vec2{1.5f, 0.0f}, kSpeed);
    ball->SetAngularVelocity(kSpin);
    double entered = UntilJump();
    ASSERT_GE(entered, 0.0);
    EXPECT_TRUE(exit->jump);

    // Shrunk into the entry, then waiting asleep and still at the exit.
    Seconds(entry->animTime + 0.1);
    Vec3 at = ball->transform().position();
    EXPECT_NEAR(at.x, kExit.x, 1e-4f);
    EXPECT_NEAR(at.y, kExit.y, 1e-4f);
    EXPECT_NEAR(ball->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ball->velocity(), Vec2{});

    // The velocity is zero while the ball waits, so the first frame with any other value is the
    // moment it is given back.
    double givenBack = -1.0;
    for (int i = 0; i < 60 && givenBack < 0.0; ++i) {
        Frames(1);
        if (ball->velocity() != Vec2{}) givenBack = Now();
    }
    EXPECT_NEAR(givenBack - entered, 2.0 * entry->animTime, kFrame + 1e-6);
    EXPECT_NEAR(ball->velocity().x, kSpeed.x, 1e-4f);
    EXPECT_NEAR(ball->velocity().y, kSpeed.y, 1e-4f);
    EXPECT_NEAR(ball->angularVelocity(), kSpin, 1e-3f);
    EXPECT_TRUE(ball->IsAwake());

    // Grown back, and the pair opens `resetTime` after that.
    Seconds(entry->animTime + 0.05);
    EXPECT_NEAR(ball->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(entry->jump);
    // The earlier waits ended just after the ball was full size, so one resetTime more goes past
    // the opening.
    Seconds(entry->resetTime);
    EXPECT_FALSE(entry->jump);
    EXPECT_FALSE(exit->jump);
}

TEST_F(PortalTest, WhileThePairResetsTheBallPassesThroughAndOnlyTheBallIsEverCarried) {
    engine::Rigidbody2D* crate = Drifter({-4.0f, -3.0f}, {}, "Untagged");
    EXPECT_TRUE(PassesThrough(crate)) << "a body that is not the ball";
    EXPECT_FALSE(entry->jump);
    engine::Destroy(&crate->gameObject());

    engine::Rigidbody2D* ball = Drifter({-4.0f, 3.0f}, {});
    ASSERT_FALSE(PassesThrough(ball));
    // PassesThrough has already used 0.5 s, so this brings the time to three animTimes and 0.1 s,
    // a little after the ball has grown back.
    Seconds(3.0 * entry->animTime - 0.5 + 0.1);  // out of the exit, the pair still shut
    ASSERT_TRUE(entry->jump);
    EXPECT_TRUE(PassesThrough(ball)) << "entered while resetting";

    Seconds(entry->resetTime);
    ASSERT_FALSE(entry->jump);
    EXPECT_FALSE(PassesThrough(ball)) << "entered once open again";
}

TEST_F(PortalTest, AJumpWaitsWhileGameTimeStandsButTheRingsSpinOnRealTime) {
    engine::Rigidbody2D* ball = Drifter(kEntry - Vec2{1.5f, 0.0f}, kSpeed);
    ASSERT_GE(UntilJump(), 0.0);
    Frames(10);
    // Ten frames into the jump the ball is partly shrunk, so any progress while time stands would
    // show.
    float scale = ball->transform().localScale().x;
    float turned = exit->transform().rotation();

    world.clock().SetTimeScale(0.0);
    Frames(60);
    EXPECT_EQ(ball->transform().localScale().x, scale);
    // Sixty frames are one real second, so the ring turns by kSpinSpeed; the remainder by 360
    // makes the number of full turns irrelevant.
    EXPECT_NEAR(std::remainder(exit->transform().rotation() - turned - Portal::kSpinSpeed, 360.0f), 0.0f, 0.01f);

    world.clock().SetTimeScale(1.0);
    Seconds(3.0 * entry->animTime + entry->resetTime);
    EXPECT_FALSE(entry->jump);
    EXPECT_NEAR(ball->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(PortalTest, APortalWhosePairIsGoneLetsTheBallBy) {
    engine::Destroy(&exit->gameObject());
    // Lets the removal take effect before the ball comes. The exit pointer must not be used from
    // here on.
    Frames(1);
    engine::Rigidbody2D* ball = Drifter({-4.0f, 3.0f}, {});
    EXPECT_TRUE(PassesThrough(ball));
    EXPECT_FALSE(entry->jump);
}

}  // namespace
}  // namespace tamblin::mechanisms_test
