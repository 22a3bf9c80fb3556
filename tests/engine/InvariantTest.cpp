// Broken invariants at the engine's boundaries: logged with their place, then the engine goes on
// as if the call had not been made (a debug build stops at once instead).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::World;

// A constant instead of #ifdef in each test, so both the debug and the release paths are compiled
// in either build.
constexpr bool kRelease =
#ifdef NDEBUG
    true;
#else
    false;
#endif

// Runs `violate` and checks that it breaks the invariant `what`; true when the caller may go on
// to check the graceful outcome (a release build).
bool Breaks(const std::function<void()>& violate, const std::string& what) {
    // EXPECT_DEATH runs the call in a child process, so this process never sees its effects and
    // there is no outcome for the caller to check. `what` is matched as a regular expression
    // against the child's error output.
    if (!kRelease) {
        EXPECT_DEATH(violate(), what);
        return false;
    }
    // The capture has to exist before the violation, or the message would be missed.
    engine::LogCapture log;
    violate();
    EXPECT_TRUE(log.Contains("Broken invariant at ")) << what;
    EXPECT_TRUE(log.Contains(what)) << what;
    return true;
}

// Runs frames from inside its Update.
class FrameRunner : public engine::Component {
public:
    void Update() override { gameObject().world().RunFrames(1); }
};

TEST(Invariants, CrossWorldParentsAndDestroysAreRefused) {
    World home;
    World other;
    GameObject* child = home.CreateGameObject("Child");
    GameObject* stranger = other.CreateGameObject("Stranger");
    if (Breaks([&] { child->SetParent(stranger); }, "a parent in another world")) {
        EXPECT_EQ(child->parent(), nullptr);
    }
    if (Breaks([&] { home.Destroy(stranger); }, "an object destroyed by another world")) {
        // Destruction is carried out when a frame runs, so both worlds are stepped before checking
        // that the stranger survived.
        other.RunFrames(1);
        home.RunFrames(1);
        EXPECT_FALSE(stranger->isDestroying());
        EXPECT_EQ(other.Find("Stranger"), stranger);
    }
}

TEST(Invariants, AFrameIsNotRunFromInsideAFrame) {
    World world;
    world.CreateGameObject("Runner")->AddComponent<FrameRunner>();
    // Each of the three outer frames tries to run one more. All of those are refused, so the clock
    // shows 3 and not 6.
    if (Breaks([&] { world.RunFrames(3); }, "a frame run from inside a frame")) {
        EXPECT_EQ(world.clock().frameCount(), 3u);
    }
}

TEST(Invariants, ABodyMovedToNoNumberStaysWhereItWas) {
    World world;
    GameObject* ball = world.CreateGameObject("Ball");
    ball->transform().SetPosition({1.0f, 2.0f, 0.0f});
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    // Without gravity the body stays exactly at (1, 2), which the exact comparisons below rely on.
    body->SetGravityScale(0.0f);
    ball->AddComponent<engine::CircleCollider2D>();
    world.RunFrames(1);
    // NaN is unequal even to itself, so a position still holding it would fail the equality
    // checks.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto violate = [&] {
        ball->transform().SetPosition({nan, 2.0f, 0.0f});
        world.RunFrames(2);
    };
    if (Breaks(violate, "a body moved by code to a pose that is not a number")) {
        EXPECT_EQ(body->position(), (engine::Vec2{1.0f, 2.0f}));
        EXPECT_EQ(ball->transform().position().x, 1.0f) << "the transform is put back too";
        ball->transform().SetPosition({3.0f, 2.0f, 0.0f});
        world.RunFrames(1);
        EXPECT_EQ(body->position(), (engine::Vec2{3.0f, 2.0f})) << "later moves still arrive";
    }
}

TEST(Invariants, AComponentIsRegisteredWithThePhysicsOnce) {
    World world;
    GameObject* ball = world.CreateGameObject("Ball");
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    // AddComponent has already enabled the component on its active object, so calling OnEnable
    // directly is a second registration.
    if (Breaks([&] { body->OnEnable(); }, "a body registered twice")) {
        EXPECT_EQ(world.physics().bodyCount(), 1u);
    }
    Breaks([&] { circle->OnEnable(); }, "a collider registered twice");
}

}  // namespace
