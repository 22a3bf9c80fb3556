/*
 * Drops or pushes a ball into tagged boxes and checks the outcome: a "Finish" box wins, a "Danger"
 * box loses, and the first of them decides. Outcomes are read from the fixture's event log, the
 * ball's own state and the clip last given to the audio manager. Some tests let physics bring
 * about the contact, others call the contact handlers by hand to fix their order. The last test
 * raises the outcome events itself and checks the animations they start.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "game/core/GameOptions.h"
#include "game/gameplay/GoalGate.h"
#include "game/gameplay/Targeter.h"
#include "game/shell/AudioManager.h"
#include "gameplay/GameplayFixture.h"
#include "support/TempDataDir.h"

namespace tamblin::gameplay_test {
namespace {

// Fills in just the collider and the object, so a test can call OnCollisionEnter2D without a
// physics step. The object must have a collider for the first of them to be set.
engine::Collision2D HitOn(engine::GameObject* other) {
    engine::Collision2D c;
    c.collider = other->GetComponent<engine::Collider2D>();
    c.gameObject = other;
    return c;
}

class BallTest : public GameplayTest {
protected:
    // The base constructor has run by now, so its reset of the process state can't undo the sound
    // option set here.
    BallTest() {
        GameOptions::Instance().SetIsSoundOn(true);
        engine::GameObject* sound = world.CreateGameObject("AudioManager");
        sound->AddComponent<AudioManager>();
    }
    // Gives the clip set last, not a history, so it must be read before another sound replaces it.
    static std::string SoundPlayed() { return AudioManager::Instance()->soundEffect->clip; }
    // A ball falling onto a box just below it.
    Ball* BallOver(engine::GameObject* box) {
        Vec2 at = box->transform().position().xy();
        // One unit between the centres leaves a gap. Over a box 0.5 high at y -2, the top is at
        // -1.75 and the ball, radius 0.3, starts with its underside at -1.3.
        return MakeBall({at.x, at.y + 1.0f});
    }

    testing::TempDataDir dataDir;
};

struct GoalCase {
    bool trigger;
    bool challenge;
    const char* sound;
};

class GoalContactTest : public BallTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalContactTest, TouchingTheGoalWinsOnceWithTheModesSound) {
    const GoalCase& c = GetParam();
    engine::GameObject* goal = Box({0.0f, -2.0f}, {2.0f, 0.5f}, "Finish", c.trigger);
    Box({0.0f, -4.0f}, {4.0f, 0.5f}, "Danger");  // a trigger goal lets the ball fall on to danger
    Ball* ball = BallOver(goal);
    ball->Initialize(c.challenge);
    Frames(150);

    // Exact equality also rules out a second outcome: in the 150 frames a ball may go on touching
    // the goal or fall through it on to danger.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"ShowCoinWin", "GAME_OVER:true"}));
    EXPECT_TRUE(ball->isFinish);
    EXPECT_TRUE(ball->gameObject().activeSelf());
    EXPECT_EQ(SoundPlayed(), c.sound);
}

// The sound depends on the challenge flag alone; solid and trigger goals must behave alike.
INSTANTIATE_TEST_SUITE_P(Goals, GoalContactTest,
                         ::testing::Values(GoalCase{false, false, "Sound/Hit"}, GoalCase{true, false, "Sound/Hit"},
                                           GoalCase{false, true, "Sound/Cheer"}, GoalCase{true, true, "Sound/Cheer"}));

TEST_F(BallTest, DangerLosesOnceHidesTheBallAndBurstsWhereItWas) {
    for (bool challenge : {false, true}) {
        log->Clear();
        // The rounds use opposite sides, so the second ball can't land on the first round's box,
        // which is still there.
        engine::GameObject* danger = Box({challenge ? 1.5f : -1.5f, -2.0f}, {1.0f, 0.5f}, "Danger", true);
        Ball* ball = BallOver(danger);
        // This prefab shows up on a loss: the burst looked up below is the one named here.
        ball->winParticlePrefab = "Prefabs/BallBurst";
        ball->Initialize(challenge);
        Frames(40);

        EXPECT_EQ(log->entries, (std::vector<std::string>{"ShowCoinFail", "GAME_OVER:false"}));
        EXPECT_FALSE(ball->gameObject().activeSelf());
        // Hiding the ball must not clear the instance; callers can still reach it after a loss.
        EXPECT_EQ(Ball::Instance(), ball);
        EXPECT_EQ(SoundPlayed(), "Sound/GameOver");
        engine::GameObject* burst = world.Find("BallBurst");
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->transform().position().x, ball->transform().position().x, 1e-4f);
        EXPECT_TRUE(burst->GetComponent<engine::ParticleBurst>()->isPlaying());
        // The burst removes itself. It has to be gone before the second round, where Find by name
        // could otherwise return the old one.
        Frames(61);
        EXPECT_EQ(world.Find("BallBurst"), nullptr);
    }
}

TEST_F(BallTest, OnlyTheFirstOutcomeCounts) {
    engine::GameObject* goal = Box({-1.5f, 0.0f}, {1.0f, 1.0f}, "Finish", true);
    engine::GameObject* danger = Box({1.5f, 0.0f}, {1.0f, 1.0f}, "Danger", true);
    auto* goalCollider = goal->GetComponent<engine::Collider2D>();
    auto* dangerCollider = danger->GetComponent<engine::Collider2D>();

    // No frame runs between these calls, so the handlers see the contacts in exactly this order.
    // The ball stays at x 0, between the boxes, which end at -1 and begin at 1.
    Ball* winner = MakeBall({0.0f, 3.0f});
    winner->OnTriggerEnter2D(*goalCollider);
    winner->OnTriggerEnter2D(*dangerCollider);
    winner->OnCollisionEnter2D(HitOn(goal));
    EXPECT_EQ(log->entries, (std::vector<std::string>{"ShowCoinWin", "GAME_OVER:true"}));
    EXPECT_TRUE(winner->gameObject().activeSelf());

    log->Clear();
    // The other way round: a goal touched after the loss must not turn it into a win.
    Ball* loser = MakeBall({0.0f, 3.0f});
    loser->OnCollisionEnter2D(HitOn(danger));
    loser->OnTriggerEnter2D(*goalCollider);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"ShowCoinFail", "GAME_OVER:false"}));

    log->Clear();
    Ball* both = MakeBall({-1.5f, 4.0f});  // lands where goal and danger overlap: one step, two contacts
    Box({-1.5f, 0.0f}, {1.0f, 1.0f}, "Danger", true);
    Frames(90);
    // Which contact comes first within one step is left open, so the test asks for one outcome's
    // pair of events and not for a given winner.
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->Count("GAME_OVER"), 1);
    EXPECT_TRUE(both->isFinish);
}

TEST_F(BallTest, OtherTagsAreIgnored) {
    Ball* ball = BallOver(Box({0.0f, -2.0f}, {2.0f, 0.5f}, "Ground"));
    Box({0.0f, 1.0f}, {2.0f, 0.4f}, "Player", true);
    Frames(120);
    EXPECT_TRUE(log->entries.empty());
    EXPECT_FALSE(ball->isFinish);
}

TEST_F(BallTest, TheGoalShakesAndTheMarkerGoesOnlyOnAWin) {
    struct Case { AppEventType event; std::string goalClip, markerClip; };
    for (const Case& c : {Case{AppEventType::ShowCoinFail, "", ""}, Case{AppEventType::ShowCoinWin, "Shake", "Disappear"}}) {
        engine::GameObject* goal = world.CreateGameObject("Goal");
        auto* goalAnimator = goal->AddComponent<engine::Animator>();
        // The clip is listed by its asset path, but the animator reports it as "Shake" below, so
        // the two strings are not interchangeable.
        goalAnimator->clips = {"Animations/GoalShake"};
        goal->AddComponent<GoalGate>();
        engine::GameObject* marker = world.CreateGameObject("Marker");
        auto* markerAnimator = marker->AddComponent<engine::Animator>();
        markerAnimator->clips = {"Animations/TargetDisappear"};
        marker->AddComponent<Targeter>();
        Frames(1);

        Reg::EventDispatcher.DispatchEvent(c.event);
        Frames(1);
        EXPECT_EQ(goalAnimator->currentClip(), c.goalClip);
        EXPECT_EQ(markerAnimator->currentClip(), c.markerClip);
        world.Destroy(goal);
        world.Destroy(marker);
        // The removal gets a frame to finish, so the next event does not meet the last round's
        // pair.
        Frames(1);
    }
    Reg::EventDispatcher.DispatchEvent(AppEventType::ShowCoinWin);  // gone components hear nothing
}

}  // namespace
}  // namespace tamblin::gameplay_test
