/*
 * Checks how tweens follow the clock and how they repeat: game time against real time, delays,
 * endless, counted and yoyo loops, and pausing and restarting. The tests step the world to chosen
 * moments and compare values worked out from linear tweens, mostly halfway through a loop, where a
 * wrong direction or offset shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/time/Clock.h"

namespace {

using engine::LoopType;
using engine::MakeSequence;
using engine::Sequence;
using engine::Tween;
using tweentest::TweenTest;

using TimeAndLoopTest = TweenTest;

TEST_F(TimeAndLoopTest, UnscaledTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
    float scaled = 0, unscaled = 0, delayed = 0, nested = 0;
    Linear(scaled, 1, 0.5);
    Linear(unscaled, 1, 0.5).SetUpdate(true);
    Linear(delayed, 1, 0.5).SetDelay(0.25);
    Sequence dialog = MakeSequence();
    // The inner tween is not set to real time itself; the setting on the sequence has to cover it.
    dialog.AppendInterval(0.25).Append(Linear(nested, 1, 0.25)).SetUpdate(true);

    world.clock().SetTimeScale(0.0);
    Seconds(0.25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(delayed, 0.0f) << "a delay is game time too";
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FLOAT_EQ(nested, 1.0f) << "a sequence on real time carries its tweens";
    EXPECT_EQ(scaled, 0.0f);

    world.clock().SetTimeScale(0.5);
    Seconds(0.5);  // 0.25 s of game time
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    // Exactly 0.25 s of game time has passed, which only uses up the delay.
    EXPECT_EQ(delayed, 0.0f);
    world.clock().SetTimeScale(1.0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
    EXPECT_NEAR(delayed, 0.5f, 1e-4f);
}

TEST_F(TimeAndLoopTest, DefaultEaseIsOutQuad) {
    float v = 0;
    float* p = &v;
    // Made without the fixture's Linear, which would set an ease. Out-quad at the midpoint is 1 -
    // 0.5 * 0.5 = 0.75.
    engine::TweenTo(nullptr, [p] { return *p; }, [p](float x) { *p = x; }, 1.0f, 1.0);
    Seconds(0.5);
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST_F(TimeAndLoopTest, EndlessLoopsRestartOrYoyoForever) {
    float restart = 0, yoyo = 0;
    Tween r = Linear(restart, 1, 0.5).SetLoops(-1);
    Tween y = Linear(yoyo, 1, 0.5).SetLoops(-1, LoopType::Yoyo);
    int steps = 0;
    r.OnStepComplete([&] { ++steps; });

    Seconds(0.6);
    // 0.6 s is 0.1 s into the second loop, a fifth of the way: 0.2 when restarting, 1 - 0.2 when
    // going back.
    EXPECT_NEAR(restart, 0.2f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.8f, 1e-4f) << "on its way back";
    Seconds(0.5);  // 1.1 s
    EXPECT_NEAR(restart, 0.2f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.2f, 1e-4f) << "on its way out again";

    Seconds(60.0);
    EXPECT_TRUE(r.IsPlaying());
    EXPECT_TRUE(y.IsPlaying());
    EXPECT_FALSE(r.IsComplete());
    // 61.1 s in loops of 0.5 s is 122 whole loops and 0.1 s. The remainder keeps the check away
    // from a loop boundary, where rounding could shift the count by one.
    EXPECT_EQ(steps, 122);
    EXPECT_EQ(r.CompletedLoops(), 122);
    // An endless tween has no total length and reports -1.
    EXPECT_EQ(r.Duration(), -1.0);
}

TEST_F(TimeAndLoopTest, EndlessSequenceRewindsAndReplaysItsCallbacksEachLoop) {
    // A pulse: up in 0.2 s, back in 0.2 s, rest 0.1 s; a callback at 0 and one at 0.3.
    float scale = 1;
    int atStart = 0, atMiddle = 0;
    Sequence pulse = MakeSequence();
    pulse.InsertCallback(0.0, [&] { ++atStart; })
        .Append(Linear(scale, 1.5f, 0.2))
        .Append(Linear(scale, 1.0f, 0.2))
        .InsertCallback(0.3, [&] { ++atMiddle; })
        .AppendInterval(0.1)
        .SetLoops(-1)
        .SetUpdate(true);
    world.clock().SetTimeScale(0.0);

    // One loop is 0.5 s. The checks come at 0.1 s (halfway up), 0.3 s (halfway back) and 0.5 s
    // (the end of the rest), and must give the same values in each loop, so the items have to be
    // rewound in between.
    for (int loop = 0; loop < 4; ++loop) {
        Seconds(0.1);
        EXPECT_NEAR(scale, 1.25f, 1e-4f) << "loop " << loop;
        Seconds(0.2);
        EXPECT_NEAR(scale, 1.25f, 1e-4f) << "loop " << loop;
        Seconds(0.2);
        EXPECT_NEAR(scale, 1.0f, 1e-4f) << "loop " << loop;
        // The loop has just ended here. The callback at 0 of the next loop must not have run yet,
        // or this count would be one ahead.
        EXPECT_EQ(atStart, loop + 1);
        EXPECT_EQ(atMiddle, loop + 1);
    }
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST_F(TimeAndLoopTest, YoyoSequencePlaysItsItemsBackwards) {
    float a = 0, b = 0;
    int middle = 0;
    Sequence s = MakeSequence();
    s.Append(Linear(a, 1, 0.5)).AppendCallback([&] { ++middle; }).Append(Linear(b, 1, 0.5));
    s.SetLoops(2, LoopType::Yoyo);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(middle, 1);
    // At 1.25 s in all the sequence stands at 0.75 again, so both values match those of the way
    // out.
    Seconds(0.5);  // 0.25 s into the way back
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Seconds(0.5);
    // 1.75 s mirrors to 0.25: b is fully undone and a is halfway back.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(middle, 2) << "passed again on the way back";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TimeAndLoopTest, CountedLoopsEndOnTheLastLoop) {
    float restart = 0, yoyo = 0;
    int completes = 0;
    Tween r = Linear(restart, 1, 0.5).SetLoops(3).OnComplete([&] { ++completes; });
    Linear(yoyo, 1, 0.5).SetLoops(2, LoopType::Yoyo);
    EXPECT_DOUBLE_EQ(r.Duration(), 1.5);
    Seconds(1.25);
    // 1.25 s is two and a half loops of 0.5 s.
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_EQ(completes, 0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_EQ(yoyo, 0.0f) << "an even count of yoyo loops ends back at the start";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TimeAndLoopTest, PauseHoldsPlayResumesAndAKeptTweenRestarts) {
    float v = 0;
    // Auto-kill must be off for the Restart below to work: a finished tween would otherwise be
    // gone, and a gone tween ignores calls.
    Tween t = Linear(v, 1, 0.5).SetAutoKill(false).SetDelay(0.25);
    Seconds(0.5);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Seconds(1.0);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    t.Play();
    // Only 0.25 s of the tween was left, since the second spent paused does not count; the rest of
    // this wait runs past the end.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsActive()) << "kept: auto-kill is off";
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    EXPECT_EQ(v, 0.0f) << "back to the start value at once";
    Seconds(0.25);
    EXPECT_EQ(v, 0.0f) << "the delay again";
    Seconds(0.25);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

}  // namespace
