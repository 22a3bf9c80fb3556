/*
 * Ends tweens before their time: by Kill, by KillTweens on a game object, by destroying their
 * target, or from inside their own callbacks. The world is stepped by whole frames, then the
 * values reached are compared with those expected; callbacks that append to `log` also show the
 * order in which they ran. The handles outlive the tweens, so IsActive is asked whether a tween
 * still exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::MakeSequence;
using engine::Sequence;
using engine::Tween;
using tweentest::TweenTest;

using KillTest = TweenTest;

// Adds nothing to Component; it lets a tween be tied to a component instead of to the game object
// itself.
class Holder : public Component {};

TEST_F(KillTest, KillWithoutCompleteLeavesTheValueAndSkipsOnComplete) {
    float v = 0;
    Tween t = Linear(v, 1, 1.0).OnComplete([this] { log.emplace_back("complete"); }).OnKill([this] {
        log.emplace_back("kill");
    });
    Seconds(0.25);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Seconds(1.0);
    EXPECT_NEAR(v, 0.25f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    t.Kill(true);  // a gone tween ignores everything
    t.Restart();
    EXPECT_NEAR(v, 0.25f, 1e-4f);
    EXPECT_EQ(log.size(), 1u);
}

// The kill comes at 0.25 s, inside the first of three items that fill 0 to 1.5 s. Completing has
// to pass through the rest in time order: the callback at 1.2 s lies within the third item (1.0 to
// 1.5), so it is logged before "w.complete", and the sequence's own callbacks come last.
TEST_F(KillTest, KillWithCompleteJumpsToTheEndThroughEveryItem) {
    float v = 0, w = 0;
    Sequence s = MakeSequence();
    s.Append(Linear(v, 2, 0.5))
        .Append(Linear(v, 5, 0.5))
        .Append(Linear(w, 1, 0.5).OnComplete([this] { log.emplace_back("w.complete"); }))
        .InsertCallback(1.2, [this] { log.emplace_back("callback"); })
        .OnComplete([this] { log.emplace_back("complete"); })
        .OnKill([this] { log.emplace_back("kill"); });
    Seconds(0.25);
    s.Kill(true);
    EXPECT_FLOAT_EQ(v, 5.0f) << "the second tween started from the first one's end";
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "w.complete", "complete", "kill"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(KillTest, KillWithCompleteEndsAnEndlessTweenAtTheEndOfItsLoop) {
    float v = 0;
    bool completed = false;
    Tween t = Linear(v, 1, 0.5).SetLoops(-1).OnComplete([&] { completed = true; });
    // 0.1 s into the second loop v is back at 0.2, so the jump to 1 can only come from the kill.
    Seconds(0.6);
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(KillTest, KillTweensStopsEveryTweenOfAGameObject) {
    GameObject* go = world.CreateGameObject("button");
    auto* holder = go->AddComponent<Holder>();
    float alpha = 0;
    Tween scale = engine::TweenScale(go->transform(), 2.0f, 1.0);
    Tween move = engine::TweenLocalMoveX(go->transform(), 3.0f, 1.0);
    Tween fade = Linear(alpha, 1, 1.0, holder);  // tied to a component of the object
    float other = 0;
    // No target is given, so this tween belongs to no object and KillTweens must pass it by.
    Tween untouched = Linear(other, 1, 1.0);
    Seconds(0.5);
    EXPECT_EQ(engine::KillTweens(go), 3);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    // The three tweens are gone already, so there is nothing left to complete or count.
    EXPECT_EQ(engine::KillTweens(go, true), 0);
}

TEST_F(KillTest, DestroyedTargetStopsItsTween) {
    GameObject* go = world.CreateGameObject("coin");
    auto* holder = go->AddComponent<Holder>();
    float v = 0;
    Tween t = Linear(v, 1, 1.0, holder).OnComplete([this] { log.emplace_back("complete"); }).OnKill([this] {
        log.emplace_back("kill");
    });
    Tween scale = engine::TweenScale(go->transform(), 3.0f, 1.0);
    Seconds(0.25);
    world.Destroy(go);
    Frames(1);  // destroyed at the end of this frame
    // Read after the frame that destroys the coin, because the tween may still take a step in that
    // frame; from here on the value must hold.
    float atDestroy = v;
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(scale.IsActive());
    Seconds(1.0);
    EXPECT_EQ(v, atDestroy) << "the setter is not called once the target is gone";
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

TEST_F(KillTest, DestroyedTargetInsideASequenceIsSkippedAndASequenceTargetKillsIt) {
    GameObject* coin = world.CreateGameObject("coin");
    GameObject* host = world.CreateGameObject("dialog");
    auto* holder = host->AddComponent<Holder>();
    float v = 0, w = 0;
    Sequence s = MakeSequence();
    s.Append(Linear(v, 1, 1.0, coin)).Join(Linear(w, 1, 1.0)).SetTarget(holder);
    Seconds(0.25);
    world.Destroy(coin);
    Frames(1);
    float atDestroy = v;
    Seconds(0.25);
    EXPECT_EQ(v, atDestroy);
    // The extra frame after Destroy brings w to about 0.517, hence the wide tolerance.
    EXPECT_NEAR(w, 0.5f, 0.02f) << "the rest of the sequence plays on";
    EXPECT_TRUE(s.IsActive());

    // Only the component goes; its game object stays, and that is enough to end the sequence.
    world.Destroy(holder);
    Frames(2);
    EXPECT_FALSE(s.IsActive()) << "the sequence dies with its own target";
}

TEST_F(KillTest, CallbacksMayKillTheirTweenAndFailuresAreLogged) {
    engine::LogCapture logs;
    float v = 0, w = 0;
    Tween t;
    t = Linear(v, 1, 1.0).OnUpdate([&] {
        // Frame 30 brings v to 0.5 and the kill has to stop it there: one more step would give
        // about 0.517, outside the tolerance below. `t` is declared before the tween is made so
        // that the lambda can refer to it.
        if (v >= 0.5f) t.Kill();
    });
    Linear(w, 1, 0.5).OnStart([] { throw std::runtime_error("boom"); });
    Seconds(1.0);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(w, 1.0f) << "a failing callback does not stop its tween";
    EXPECT_TRUE(logs.Contains("boom"));
}

TEST_F(KillTest, CompleteFromItsOwnCallbackWaitsForTheStepToEnd) {
    float v = 0;
    Tween t;
    // One frame alone would bring v to 1/60. Reaching 1 with a single "complete" shows that the
    // request made during the step is carried out once, in the same frame.
    t = Linear(v, 1, 1.0).OnUpdate([&] { t.Complete(); }).OnComplete([this] { log.emplace_back("complete"); });
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
