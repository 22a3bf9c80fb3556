/*
 * Draws strokes with touches or the mouse and checks the lines that come out: their points,
 * colliders, mass, cost and the events raised on the way. A stroke starts on a press, grows by a
 * segment when the pointer has moved far enough over free ground, and becomes a physical body on
 * the lift. The painter reports lengths and is told the ink used in return, so budget tests need
 * something that closes that loop. Finished lines fall, and tests that draw in rounds run extra
 * frames to clear the way.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Layers.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/economy/UserStrategy.h"
#include "gameplay/GameplayFixture.h"

namespace tamblin::gameplay_test {
namespace {

// Turns every charged length into the ink used so far, as the level controller does.
class InkCharger : public engine::Component {
public:
    float total = 0.0f;
    void Awake() override {
        Reg::EventDispatcher.AddEventListener(AppEventType::LineLengthChanged,
                                              AppEventListener<AppEvent<float>>(this, &InkCharger::OnLength));
    }
    void OnLength(AppEvent<float>& e) {
        // The running total is converted, not the single segment. Ink is a whole number, so adding
        // up converted segments would add up their rounding errors too.
        total += e.Data;
        // This happens while the length event is being handled, so the painter knows the new
        // amount before the next move is judged.
        PhysicsLinePainter::Instance()->SetCurrentInkVolume(UserStrategy::CalculateInkVolume(total));
    }
};

using LinePainterTest = GameplayTest;

TEST_F(LinePainterTest, ATapLeavesADotThatCostsTwiceTheRadius) {
    PressNow({0.5f, 1.0f});
    ASSERT_EQ(Lines().size(), 1u);
    Line* line = Lines().front();
    // While it is being drawn the line sleeps and has no gravity, so it can't drop away from under
    // the finger. The lift ends both, as checked below.
    EXPECT_TRUE(line->myRigidBody->IsSleeping());
    EXPECT_EQ(line->myRigidBody->gravityScale(), 0.0f);
    LiftNow();

    ASSERT_EQ(line->points.size(), 2u);
    // The lift doubles the only point, which gives the line a start and an end at the same place.
    EXPECT_EQ(line->points[0], line->points[1]);
    ASSERT_EQ(line->attachedColliers.size(), 1u);
    // A dot has no direction, so it gets a circle where a segment would get a capsule.
    auto* dot = dynamic_cast<engine::CircleCollider2D*>(line->attachedColliers[0].get());
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(dot->radius(), 0.05f);
    EXPECT_EQ(dot->gameObject().name, "Segment");
    EXPECT_EQ(dot->gameObject().tag, "Line");
    EXPECT_EQ(engine::Layers::LayerToName(dot->gameObject().layer), "Entity");
    // Twice the radius of 0.05. A tap thus costs 1 ink and is not free.
    EXPECT_FLOAT_EQ(line->TotalLength, 0.1f);
    EXPECT_EQ(UserStrategy::CalculateInkVolume(line->TotalLength), 1);
    // A dot weighs 0.1 at a length of 0.1; the half-length rule seen for a segment further down
    // does not apply to it.
    EXPECT_FLOAT_EQ(line->myRigidBody->mass(), 0.1f);
    EXPECT_FALSE(line->myRigidBody->IsSleeping());
    EXPECT_EQ(line->myRigidBody->gravityScale(), 1.0f);
    // A tap has no segment to charge while the finger is down, so the length is reported on the
    // lift, before the line is counted and the ball is woken.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"StartRecord", "LineLengthChanged:0.100000", "LineCountChanged:1",
                                                      "WAKE_UP_BALL"}));
}

TEST_F(LinePainterTest, MovesUnderATenthOfAUnitAddNothing) {
    struct Case { Vec2 to; size_t points; bool charged; };
    // The straight distance counts, not the step on either axis: (0.07, 0.07) is 0.099 long and
    // adds nothing, (0.08, 0.08) is 0.113 and adds a point.
    for (const Case& c : {Case{{0.05f, 0.0f}, 1, false}, Case{{0.0f, -0.09f}, 1, false}, Case{{0.07f, 0.07f}, 1, false},
                          Case{{0.08f, 0.08f}, 2, true}, Case{{0.0f, 0.5f}, 2, true}}) {
        log->Clear();
        PressNow({0.0f, 0.0f});
        MoveNow(c.to);
        Line* line = painter->line.get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points.size(), c.points) << c.to.x << "," << c.to.y;
        // Has to be checked before the lift, which charges a line of one point as a dot.
        EXPECT_EQ(log->Count("LineLengthChanged"), c.charged ? 1 : 0);
        if (c.charged) {
            EXPECT_NEAR(log->charged, c.to.Length(), 1e-4f);
        }
        LiftNow();
        Frames(60);  // the finished line falls out of the way
    }
}

TEST_F(LinePainterTest, AStrokeBegunOnABandStartsWhereItEntersThePlayArea) {
    painter->NavBarHeight = 120.0f;  // screen y above 840: world y above 3.75
    painter->BottomHeight = 100.0f;  // screen y below 100: world y below -3.958
    struct Case { Vec2 press; Vec2 stillOnBand; Vec2 entered; };
    // In pixels, the first stroke goes from y 921.6 to 854.4, both above 840, and enters at 816.
    // The second goes from 48 to 96, both below 100, and enters at 144.
    for (const Case& c : {Case{{0.0f, 4.6f}, {0.2f, 3.9f}, {0.4f, 3.5f}}, Case{{-1.0f, -4.5f}, {-1.0f, -4.0f}, {-1.0f, -3.5f}}}) {
        log->Clear();
        PressNow(c.press);
        MoveNow(c.stillOnBand);
        EXPECT_FALSE(painter->isPainting);
        EXPECT_TRUE(log->entries.empty());
        MoveNow(c.entered);
        ASSERT_TRUE(painter->isPainting);
        // The positions on the band leave no trace: the line starts at the first one inside and
        // not where the finger went down.
        ASSERT_EQ(painter->line->points.size(), 1u);
        EXPECT_NEAR(painter->line->points[0].x, c.entered.x, 1e-4f);
        EXPECT_NEAR(painter->line->points[0].y, c.entered.y, 1e-4f);
        EXPECT_EQ(log->entries, std::vector<std::string>{"StartRecord"});
        LiftNow();
    }
}

TEST_F(LinePainterTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    PressNow({-2.0f, 2.0f}, 0);
    PressNow({1.0f, 1.0f}, 1);
    // Queued without a frame of its own, so both fingers move in the same frame and the painter
    // has to tell them apart.
    Move({-1.0f, 2.0f}, 0);
    MoveNow({2.0f, 1.0f}, 1);
    Line* first = painter->line.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points.size(), 2u);
    EXPECT_NEAR(first->points.back().x, -1.0f, 1e-4f);
    EXPECT_EQ(log->Count("StartRecord"), 1);

    LiftNow(0);  // finger 1 stays down
    EXPECT_EQ(log->Count("LineCountChanged"), 1);
    // The frame of the lift ends the stroke and starts no other; the finger still down is taken up
    // in the next frame.
    EXPECT_FALSE(painter->isPainting);
    Frames(1);
    ASSERT_TRUE(painter->isPainting);
    EXPECT_EQ(painter->fingerId, 1);
    EXPECT_EQ(log->Count("StartRecord"), 2);
    ASSERT_NE(painter->line.get(), first);
    // The new line begins where finger 1 is now, at x 2, and not at x 1 where it was pressed while
    // being ignored.
    EXPECT_NEAR(painter->line->points.front().x, 2.0f, 1e-4f);
}

TEST_F(LinePainterTest, TheHeldMouseButtonDrawsWhenNoFingerIsDown) {
    input().QueueMouseDown(Screen({-1.0f, 2.0f}));
    Frames(1);
    input().QueueMouseMove(Screen({0.0f, 2.0f}));
    Frames(1);
    ASSERT_TRUE(painter->isPainting);
    // A mouse stroke has no finger to its name, which is how it differs from a stroke by finger 0.
    EXPECT_FALSE(painter->fingerId);
    EXPECT_EQ(painter->line->points.size(), 2u);
    input().QueueMouseUp(Screen({0.0f, 2.0f}));
    Frames(1);
    EXPECT_FALSE(painter->isPainting);
    EXPECT_EQ(log->Count("LineCountChanged"), 1);
    EXPECT_NEAR(log->charged, 1.0f, 1e-4f);
}

TEST_F(LinePainterTest, ABlockedPathShowsAFadedPreviewAndChargesNothing) {
    // The box spans x -0.2 to 0.2, so the straight way from x -1 to 1 runs into it although both
    // ends are free.
    Box({0.0f, 0.0f}, {0.4f, 2.0f});
    PressNow({-1.0f, 0.0f});
    MoveNow({1.0f, 0.0f});
    Line* line = painter->line.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points.size(), 1u);
    EXPECT_EQ(log->Count("LineLengthChanged"), 0);
    Line* preview = painter->tempLine.get();
    ASSERT_NE(preview, nullptr);
    // The preview is a Line as well, but without colliders, so it can't block the path it shows or
    // touch the ball.
    EXPECT_FALSE(preview->HasColliders);
    EXPECT_TRUE(preview->attachedColliers.empty());
    ASSERT_EQ(preview->points.size(), 2u);
    // The preview runs from the last accepted point to the finger.
    EXPECT_EQ(preview->points[0], line->points[0]);
    EXPECT_NEAR(preview->points[1].x, 1.0f, 1e-4f);
    EXPECT_EQ(preview->lineRenderer->positionCount(), 2);
    EXPECT_FLOAT_EQ(preview->lineRenderer->startColor.a, 0.5f);
    EXPECT_FLOAT_EQ(preview->lineRenderer->endColor.a, 0.5f);
    EXPECT_EQ(preview->lineRenderer->sortingOrder, 2);

    MoveNow({1.0f, -0.5f});  // still behind the box: the same preview follows
    EXPECT_EQ(painter->tempLine.get(), preview);
    EXPECT_NEAR(preview->points[1].y, -0.5f, 1e-4f);

    MoveNow({-1.0f, 1.5f});  // free again
    EXPECT_FALSE(painter->tempLine);
    // Lines leaves out what is being destroyed, so the dropped preview no longer counts here.
    EXPECT_EQ(Lines().size(), 1u);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_NEAR(line->points[1].y, 1.5f, 1e-4f);
    // Charged from the last accepted point, (-1, 0), straight up to (-1, 1.5). The two blocked
    // moves cost nothing.
    EXPECT_NEAR(log->charged, 1.5f, 1e-4f);
}

struct BlockCase {
    const char* tag;
    bool trigger;
    // What is expected of a path across the box. A start on the box is refused in all five cases.
    bool blocks;
};

class PathBlockTest : public GameplayTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PathBlockTest, OnlySolidsAndLineOrNetTriggersBlockButNoColliderTakesAStart) {
    const BlockCase& c = GetParam();
    Box({0.0f, 0.0f}, {1.0f, 1.0f}, c.tag, c.trigger);
    // Starting is stricter than passing: even a trigger that lets a path through refuses a press
    // on it.
    PressNow({0.0f, 0.0f});
    EXPECT_FALSE(painter->isPainting);
    EXPECT_TRUE(log->entries.empty());
    LiftNow();

    Stroke({{-2.0f, 0.0f}, {2.0f, 0.0f}});
    ASSERT_EQ(Lines().size(), 1u);
    Line* line = Lines().front();
    // One collider is expected either way: a single capsule if the move got through, or the dot's
    // circle if it was blocked.
    ASSERT_EQ(line->attachedColliers.size(), 1u);
    // A blocked stroke keeps its first point only and ends as a dot.
    EXPECT_EQ(dynamic_cast<engine::CircleCollider2D*>(line->attachedColliers[0].get()) != nullptr, c.blocks);
    // A dot costs 0.1, twice its radius; a free stroke costs its whole length, from x -2 to 2.
    EXPECT_NEAR(log->charged, c.blocks ? 0.1f : 4.0f, 1e-4f);
}

// A trigger blocks by its tag, and "Danger" is not one of those tags. The last row shows that a
// solid box blocks without any special tag.
INSTANTIATE_TEST_SUITE_P(Colliders, PathBlockTest,
                         ::testing::Values(BlockCase{"Untagged", true, false}, BlockCase{"Danger", true, false},
                                           BlockCase{"Line", true, true}, BlockCase{"Net", true, true},
                                           BlockCase{"Untagged", false, true}));

TEST_F(LinePainterTest, ATriggerThatLetsLinesThroughHidesNoWall) {
    struct Case { Vec2 zoneAt, zoneSize; };
    // A zone around the stroke's start with a wall inside it; a zone just in front of a wall.
    for (const Case& c : {Case{{-0.5f, 0.0f}, {3.0f, 2.0f}}, Case{{-0.2f, 0.0f}, {0.4f, 2.0f}}}) {
        // The zones span x -2 to 1 and x -0.4 to 0. The wall's near face is at 0.4, so a check
        // that stopped at the first collider met would see the zone and miss the wall.
        engine::GameObject* zone = Box(c.zoneAt, c.zoneSize, "Untagged", true);
        engine::GameObject* wall = Box({0.5f, 0.0f}, {0.2f, 2.0f});
        log->Clear();
        PressNow({-2.5f, 0.0f});
        Line* line = painter->line.get();
        // This move is free and brings the line's end to x -1, which lies inside the first zone.
        // The next check therefore starts within a trigger. The press itself had to be outside,
        // since no start is taken on a collider.
        MoveNow({-1.0f, 0.0f});
        MoveNow({1.5f, 0.0f});
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points.size(), 2u);
        EXPECT_TRUE(painter->tempLine);
        // Just the first move, from -2.5 to -1, is paid for; the one through the wall is shown as
        // a preview.
        EXPECT_NEAR(log->charged, 1.5f, 1e-4f);
        LiftNow();
        world.Destroy(zone);
        world.Destroy(wall);
        // Gives the finished line time to fall, so that it does not block the next round's stroke.
        Frames(90);
    }
}

// A zone that lines may cross whose near face is on a wall's near face, or a hair in front of it:
// the wall stops the line, whichever of the two was made first.
TEST_F(LinePainterTest, AWallFlushWithACrossableZoneStopsTheLineInEitherCreationOrder) {
    // wallBehindZone is how far the wall's near face lies behind the zone's: 0 for the same plane,
    // 5e-5 for the hair. Both orders are tried because hits at nearly the same distance may be
    // reported in either order.
    struct Case { float wallBehindZone; bool zoneFirst; };
    for (const Case& c : {Case{0.0f, true}, Case{0.0f, false}, Case{5e-5f, true}, Case{5e-5f, false}}) {
        const std::string label = std::to_string(c.wallBehindZone) + (c.zoneFirst ? " zone first" : " wall first");
        auto zone = [&] { return Box({0.9f, 0.0f}, {1.0f, 2.0f}, "Untagged", true); };    // x 0.4 to 1.4
        auto wall = [&] { return Box({0.5f + c.wallBehindZone, 0.0f}, {0.2f, 2.0f}); };  // x 0.4 on
        // The lambdas create a box when called, so the order of these two calls is the creation
        // order under test.
        engine::GameObject* first = c.zoneFirst ? zone() : wall();
        engine::GameObject* second = c.zoneFirst ? wall() : zone();
        log->Clear();
        PressNow({-1.0f, 0.0f});
        MoveNow({1.5f, 0.0f});
        ASSERT_TRUE(painter->line) << label;
        // Just the start point is left, as the only move was blocked.
        EXPECT_EQ(painter->line->points.size(), 1u) << label;
        EXPECT_TRUE(painter->tempLine) << label << ": the way through the wall is only shown";
        LiftNow();
        world.Destroy(first);
        world.Destroy(second);
        Frames(90);
    }
}

TEST_F(LinePainterTest, TheBudgetStopsTheLineAtTheSegmentThatReachesIt) {
    // The painter does not work out the ink itself. Without this listener the amount used would
    // not rise and the budget of 50 would not be reached.
    world.CreateGameObject("Ink")->AddComponent<InkCharger>();
    painter->Initialize(50);
    std::vector<Vec2> points;
    // Eight points, x from -2.5 to 2.75 in steps of 0.75. Six segments make 4.5 units and stay
    // under the budget; the seventh goes past it.
    for (int i = 0; i < 8; ++i) points.push_back({-2.5f + 0.75f * static_cast<float>(i), 2.0f});
    PressNow(points[0]);
    for (size_t i = 1; i < points.size(); ++i) MoveNow(points[i]);
    Line* line = painter->line.get();
    ASSERT_NE(line, nullptr);
    // The segment that reaches the budget is kept whole and not cut: 52 ink are used out of 50,
    // and only the moves after it are refused.
    EXPECT_TRUE(painter->isInkExhausted);
    EXPECT_EQ(line->points.size(), 8u);  // 7 segments: 5.25 units, 52 ink
    MoveNow({2.75f, 0.0f});
    EXPECT_EQ(line->points.size(), 8u);
    // Running out does not end the stroke. The finger keeps it until the lift, which then finishes
    // the line as usual.
    EXPECT_EQ(painter->fingerId, 0);
    LiftNow();
    EXPECT_EQ(log->Count("LineCountChanged"), 1);
    EXPECT_TRUE(line->attachedColliers.back()->isActiveAndEnabled());

    log->Clear();
    PressNow({0.0f, -2.0f});
    Frames(2);  // held: asked again every frame
    // One frame from PressNow and two more, each with one request. No StartRecord comes, as the
    // stroke is refused before it begins.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"DrawWhenNoInk", "DrawWhenNoInk", "DrawWhenNoInk"}));
    EXPECT_FALSE(painter->isPainting);
}

TEST_F(LinePainterTest, ExhaustionFollowsTheInkUsedAgainstTheBudget) {
    struct Case { int budget; std::vector<int> used; bool exhausted; };
    // Reaching the budget is enough: 49 of 50 goes on, 50 of 50 stops. With {60, 10} the painter
    // stays exhausted though the later amount is lower. The next Initialize clears that, and with
    // the unlimited budget even INT_MAX does not exhaust it.
    for (const Case& c : {Case{50, {49}, false}, Case{50, {50}, true}, Case{50, {60, 10}, true},
                          Case{PhysicsLinePainter::kUnlimitedInk, {INT_MAX - 1, INT_MAX}, false}}) {
        painter->Initialize(c.budget);
        for (int used : c.used) painter->SetCurrentInkVolume(used);
        EXPECT_EQ(painter->isInkExhausted, c.exhausted) << c.budget << " " << c.used.back();
    }
}

TEST_F(LinePainterTest, OnlyTheFirstFinishedLineWakesTheBall) {
    Stroke({{-1.0f, 3.0f}, {1.0f, 3.0f}});
    Stroke({{-1.0f, 1.0f}, {1.0f, 1.0f}});
    Stroke({{0.0f, -1.0f}});
    // The payload is 1 for each finished line and not a running count, so three strokes, the last
    // of them a dot, give three equal entries.
    EXPECT_EQ(log->Count("LineCountChanged:1"), 3);
    EXPECT_EQ(log->Count("WAKE_UP_BALL"), 1);
    // The wake-up follows directly after the first line is counted.
    EXPECT_EQ(log->IndexOf("WAKE_UP_BALL"), log->IndexOf("LineCountChanged") + 1);
    EXPECT_EQ(painter->rigid2Lines.size(), 3u);
}

TEST_F(LinePainterTest, LinesFollowTheSignOfEveryGravityFlip) {
    Ball* ball = MakeBall({2.0f, 4.0f}, 2.0f);
    ball->ballRigidbody->SetGravityScale(2.0f);
    Stroke({{-1.0f, 3.0f}, {1.0f, 3.0f}});
    // A line takes over the ball's gravity scale when it is finished. The first line keeps its 2
    // although the ball has changed since.
    ball->ballRigidbody->SetGravityScale(-0.5f);  // a line drawn after a flip falls the ball's way
    Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
    ASSERT_EQ(painter->rigid2Lines.size(), 2u);
    auto scales = [&] {
        return std::vector<float>{painter->rigid2Lines[0]->gravityScale(), painter->rigid2Lines[1]->gravityScale()};
    };
    EXPECT_EQ(scales(), (std::vector<float>{2.0f, -0.5f}));

    struct Flip { float s; std::vector<float> after; };
    // Just the sign of the payload is used; the lines keep their own sizes, so -3 gives -2 and
    // -0.5. Sending -3 twice changes nothing more, as the sign is set and not toggled. Zero counts
    // as positive.
    for (const Flip& f : {Flip{-3.0f, {-2.0f, -0.5f}}, Flip{-3.0f, {-2.0f, -0.5f}}, Flip{1.0f, {2.0f, 0.5f}},
                          Flip{-1.0f, {-2.0f, -0.5f}}, Flip{0.0f, {2.0f, 0.5f}}}) {
        Reg::EventDispatcher.DispatchEventWith(AppEventType::GRAVITY_ZONE, f.s);
        EXPECT_EQ(scales(), f.after) << f.s;
    }

    // The destroyed line's slot stays in the list, so the second line is still at index 1. The
    // event has to pass over the dead entry and reach the live one, whose scale goes from 0.5 to
    // -0.5.
    world.Destroy(&painter->rigid2Lines[0]->gameObject());
    Frames(1);
    Reg::EventDispatcher.DispatchEventWith(AppEventType::GRAVITY_ZONE, -1.0f);
    EXPECT_EQ(painter->rigid2Lines[1]->gravityScale(), -0.5f);
}

TEST_F(LinePainterTest, SegmentsAreCapsulesAlongTheStroke) {
    struct Case { Vec3 from, to; float angle; };
    // The drawing direction does not matter: (0, 0) to (1, 1) and the way back both give 45, and a
    // vertical segment gives 90 up or down. A capsule looks the same turned by 180 degrees, so no
    // more angles are needed.
    for (const Case& c : {Case{{0, 0}, {1, 0}, 0.0f}, Case{{0, 0}, {1, 1}, 45.0f}, Case{{1, 1}, {0, 0}, 45.0f},
                          Case{{1, 0}, {0, 1}, -45.0f}, Case{{0, 1}, {1, 0}, -45.0f}, Case{{0, 0}, {0, 1}, 90.0f},
                          Case{{0, 1}, {0, 0}, 90.0f}}) {
        EXPECT_NEAR(Line::SegmentAngle(c.from, c.to), c.angle, 1e-4f);
    }

    PressNow({-1.0f, 0.0f});
    MoveNow({0.0f, 1.0f});
    Line* line = painter->line.get();
    ASSERT_EQ(line->attachedColliers.size(), 1u);
    auto* capsule = dynamic_cast<engine::CapsuleCollider2D*>(line->attachedColliers[0].get());
    ASSERT_NE(capsule, nullptr);
    // Colliders stay off while the line is drawn and are switched on by the lift.
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(capsule->direction(), engine::CapsuleDirection2D::Horizontal);
    // The distance between the points is 1.414; the extra 0.1 is a radius of 0.05 at either end,
    // so the round caps are centred on the points and neighbouring segments overlap at the joint.
    EXPECT_NEAR(capsule->size().x, std::sqrt(2.0f) + 0.1f, 1e-4f);
    EXPECT_NEAR(capsule->size().y, 0.1f, 1e-6f);
    EXPECT_NEAR(capsule->friction(), 0.6f, 1e-6f);  // the template's material
    // The segment object sits halfway between its two points and is turned, while the capsule
    // itself stays horizontal.
    EXPECT_NEAR(capsule->transform().position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(capsule->transform().position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(capsule->transform().rotation(), 45.0f, 1e-3f);
    EXPECT_EQ(capsule->gameObject().parent(), &line->gameObject());
    LiftNow();
    EXPECT_TRUE(capsule->isActiveAndEnabled());
    // Half the length: 1.414 units weigh about 0.707.
    EXPECT_NEAR(line->myRigidBody->mass(), 0.5f * std::sqrt(2.0f), 1e-4f);
}

}  // namespace
}  // namespace tamblin::gameplay_test
