/*
 * Builds sequences from tweens, intervals, callbacks and other sequences, and checks where each
 * item lands on the timeline, which items are refused and in what order callbacks run. Times are
 * chosen to fall on whole 1/60 s frames, so values can be compared closely at a given moment.
 * Items are placed relative to those added before them, so the order of the builder calls is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"

namespace {

using engine::MakeSequence;
using engine::Sequence;
using engine::Tween;
using tweentest::TweenTest;

using SequenceTest = TweenTest;

// The span in seconds, from the start of the whole sequence, in which one value runs from 0 to 1.
struct Window {
    const char* name;
    double start;
    double end;
};

float Expected(const Window& w, double t) {
    return static_cast<float>(std::clamp((t - w.start) / (w.end - w.start), 0.0, 1.0));
}

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndNestingPlaceEveryItem) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    std::vector<std::pair<std::string, double>> calls;

    Sequence sub = MakeSequence();
    // The interval comes first, so g runs from 0.25 to 0.5 within the sub-sequence.
    sub.AppendInterval(0.25).Append(Linear(g, 1, 0.25));

    Sequence s = MakeSequence();
    s.Append(Linear(a, 1, 0.5))                       // a: 0 - 0.5
        .Join(Linear(b, 1, 0.25))                     // b: with a
        .AppendInterval(0.25)                         // to 0.75
        .Join(Linear(c, 1, 0.5))                      // c: at the start of the interval, 0.5 - 1.0
        .Insert(0.25, Linear(d, 1, 0.25))             // d: 0.25 - 0.5
        .Append(Linear(e, 1, 0.25).SetDelay(0.25))    // e: after everything (1.0) plus its delay
        .Join(Linear(f, 1, 0.25))                     // f: with e, delay included
        .Append(sub)                                  // g: 0.25 into the sub-sequence at 1.5
        .AppendCallback([&] { calls.emplace_back("end", Now()); })
        .InsertCallback(0.75, [&] { calls.emplace_back("mid", Now()); })
        .PrependInterval(0.5);                        // everything 0.5 later
    s.OnComplete([&] { calls.emplace_back("complete", Now()); });
    // The sub-sequence starts at 1.5 and lasts 0.5, which makes 2.0; the prepended interval adds
    // 0.5.
    ASSERT_DOUBLE_EQ(s.Duration(), 2.5);

    // These are the times noted above plus the prepended 0.5 s: e, for instance, moves from 1.25 -
    // 1.5 to 1.75 - 2.0.
    const Window windows[] = {{"a", 0.5, 1.0},   {"b", 0.5, 0.75}, {"c", 1.0, 1.5},  {"d", 0.75, 1.0},
                              {"e", 1.75, 2.0},  {"f", 1.75, 2.0}, {"g", 2.25, 2.5}};
    float* values[] = {&a, &b, &c, &d, &e, &f, &g};
    // Runs 0.25 s past the end, so the values must also hold once the sequence is gone.
    for (int frame = 1; frame <= FramesFor(2.75); ++frame) {
        Frames(1);
        double t = frame / 60.0;
        for (size_t i = 0; i < std::size(windows); ++i) {
            ASSERT_NEAR(*values[i], Expected(windows[i], t), 1e-4f) << windows[i].name << " at " << t << " s";
        }
    }
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "mid");
    // 0.75 + 0.5 s is frame 75 exactly. A callback that fell between two frames would be seen in
    // the later one, and this tolerance would be too tight.
    EXPECT_NEAR(calls[0].second, 1.25, 1e-9);
    EXPECT_EQ(calls[1].first, "end");
    EXPECT_NEAR(calls[1].second, 2.5, 1e-9);
    EXPECT_EQ(calls[2].first, "complete");
    EXPECT_FALSE(s.IsActive()) << "auto-killed once complete";
}

TEST_F(SequenceTest, ItemsOfOnePropertyStartWhereThePreviousEnded) {
    // The start value of each tween is read when the sequence reaches it.
    float v = 1;
    Sequence s = MakeSequence();
    s.Append(Linear(v, 2, 0.5)).Append(Linear(v, 0, 0.5)).Append(Linear(v, 4, 0.5));
    Seconds(0.25);
    EXPECT_NEAR(v, 1.5f, 1e-4f);
    Seconds(0.5);
    // Halfway from 2 to 0. Had the second tween read its start when it was created, with v at 1,
    // this would be 0.5.
    EXPECT_NEAR(v, 1.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(v, 2.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(SequenceTest, JoinsWithDelaysCountFromThePreviousJoin) {
    // Each item joined with delay i * 0.1 starts 0.1 * i * (i + 1) / 2 after the first.
    std::vector<double> starts;
    float values[5] = {};
    Sequence s = MakeSequence();
    for (int i = 0; i < 5; ++i) {
        s.Join(Linear(values[i], 1, 0.1).SetDelay(0.1 * i).OnStart([&] { starts.push_back(Now()); }));
    }
    // The delays add up to 0 + 0.1 + 0.2 + 0.3 + 0.4 = 1.0, and the last tween lasts 0.1.
    EXPECT_NEAR(s.Duration(), 1.0 + 0.1, 1e-9);
    Seconds(1.2);
    ASSERT_EQ(starts.size(), 5u);
    const double expected[] = {0.0, 0.1, 0.3, 0.6, 1.0};
    for (int i = 0; i < 5; ++i) {
        // A start is seen in the first frame that reaches it.
        EXPECT_GE(starts[i] + 1e-9, expected[i]) << i;
        EXPECT_LT(starts[i], expected[i] + 1.0 / 60.0 + 1e-9) << i;
    }
}

TEST_F(SequenceTest, RefusesItemsItCannotPlace) {
    engine::LogCapture logs;
    float v = 0, w = 0;
    Sequence first = MakeSequence();
    Tween shared = Linear(v, 1, 0.5);
    first.Append(shared);
    Sequence second = MakeSequence();
    second.Append(shared);  // already inside `first`
    // A refused item takes no room: the sequence stays empty.
    EXPECT_DOUBLE_EQ(second.Duration(), 0.0);
    EXPECT_TRUE(logs.Contains("already inside a sequence"));

    second.Append(first);
    first.Append(second);  // would make a loop: `first` is inside `second` now
    EXPECT_DOUBLE_EQ(first.Duration(), 0.5);
    EXPECT_TRUE(logs.Contains("inside another sequence"));

    // One frame starts `second`, and from then on it takes no more items.
    Frames(1);
    second.Append(Linear(w, 1, 1.0));  // has started
    EXPECT_DOUBLE_EQ(second.Duration(), 0.5);
    EXPECT_TRUE(logs.Contains("has started"));

    // A default-made handle refers to no sequence, and appending to it must not create one.
    Sequence empty;
    empty.Append(Linear(w, 1, 1.0));
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(SequenceTest, CallbacksRunInTheirOrder) {
    float a = 0, b = 0;
    Sequence s = MakeSequence();
    // The lambda keeps only the pointer, which is fine for the string literals passed here; a
    // temporary string's characters would be gone by the time it runs.
    auto note = [this](const char* what) { return [this, what] { log.emplace_back(what); }; };
    s.Append(Linear(a, 1, 0.2).OnStart(note("a.start")).OnComplete(note("a.complete")))
        .AppendCallback(note("callback"))
        .Append(Linear(b, 1, 0.2).SetLoops(2).OnStart(note("b.start")).OnStepComplete(note("b.loop"))
                    .OnComplete(note("b.complete")))
        .OnStart(note("s.start"))
        .OnStepComplete(note("s.loop"))
        .OnComplete(note("s.complete"))
        .OnKill(note("s.kill"));
    Seconds(1.0);
    // Where moments coincide, the outer start comes before the inner one and the inner complete
    // before the outer. "s.loop" appears although the sequence plays just once, and "b.loop" comes
    // once per loop, the last one included.
    EXPECT_EQ(log, (std::vector<std::string>{"s.start", "a.start", "a.complete", "callback", "b.start", "b.loop",
                                             "b.loop", "b.complete", "s.loop", "s.complete", "s.kill"}));
}

TEST_F(SequenceTest, OneTweenCallsStartUpdateLoopCompleteKillInOrder) {
    float v = 0;
    int updates = 0;
    Linear(v, 1, 0.1)
        .SetLoops(2)
        .OnStart([this] { log.emplace_back("start"); })
        .OnUpdate([&] {
            // Only the first update is logged; otherwise the twelve of them would swamp the order
            // being checked.
            if (updates++ == 0) log.emplace_back("update");
        })
        .OnStepComplete([this] { log.emplace_back("loop"); })
        .OnComplete([this] { log.emplace_back("complete"); })
        .OnKill([this] { log.emplace_back("kill"); });
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "loop", "loop", "complete", "kill"}));
    // Two loops of 0.1 s take 12 frames with one update each; the remaining 18 frames add none.
    EXPECT_EQ(updates, FramesFor(0.2));
}

}  // namespace
