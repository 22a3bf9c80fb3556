/*
 * Checks the platforms that vanish when touched and the movers that run between two bounds or two
 * points. Each group of cases is a struct of parameters, a fixture that takes it and one test body
 * run for each case. The vanishing test waits for the first contact and follows the fade from
 * there. The mover tests run frame by frame, noting how far the body gets and how often its
 * direction changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/Collision2D.h"
#include "game/gameplay/mechanisms/CustomTranslate.h"
#include "game/gameplay/mechanisms/HorizontalTranslate.h"
#include "game/gameplay/mechanisms/TempEffect.h"
#include "game/gameplay/mechanisms/VerticalTranslate.h"
#include "mechanisms/MechanismFixture.h"

namespace tamblin::mechanisms_test {
namespace {

// Notes the game time of the first solid contact on its object.
class TouchProbe : public engine::Component {
public:
    // Below 0 means not touched yet; game time does not go below 0, so any real contact replaces
    // it, and later contacts leave it alone.
    double firstTouch = -1.0;
    void OnCollisionEnter2D(const engine::Collision2D& /*collision*/) override {
        if (firstTouch < 0.0) firstTouch = engine::Time::time();
    }
};

class PlatformTest : public MechanismTest {
public:
    // For the cases below, which set things falling.
    using MechanismTest::Box;
    using MechanismTest::MakeBall;
    using MechanismTest::Stroke;

protected:
    TempEffect* VanishingPlatform(Vec2 at) {
        engine::GameObject* o = Box(at, {2.0f, 0.3f});
        o->name = "Vanishing";
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "box";
        return o->AddComponent<TempEffect>();
    }
    // A kinematic body at `at`: the way level content drives movers.
    engine::GameObject* Mover(Vec2 at) {
        engine::GameObject* o = Box(at, {1.0f, 0.3f});
        o->name = "Mover";
        o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return o;
    }
};

struct VanishCase {
    const char* toucher;
    std::function<void(PlatformTest&)> drop;  // sets something falling on to the platform at (0, -2)
};

// Adds WithParamInterface to the existing fixture; TestWithParam would bring in the gtest base
// class a second time.
class VanishTest : public PlatformTest, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(VanishTest, ASolidTouchFadesThePlatformOutAfterTheDelayThenRemovesIt) {
    TempEffect* platform = VanishingPlatform({0.0f, -2.0f});
    // The probe sits on the platform itself, so it gets the same contacts as the effect under
    // test.
    auto* probe = platform->gameObject().AddComponent<TouchProbe>();
    auto* sprite = platform->GetComponent<engine::SpriteRenderer>();
    GetParam().drop(*this);
    // Gives up after 120 frames, 2 s, so a thing that misses the platform fails the test instead
    // of hanging it.
    for (int i = 0; i < 120 && probe->firstTouch < 0.0; ++i) Frames(1);
    ASSERT_GE(probe->firstTouch, 0.0) << GetParam().toucher << " never landed";

    // Counted from the end of the frame of first contact, this stops just short of the delay, when
    // the fade must not have begun.
    Seconds(platform->delayTime - 0.05);
    EXPECT_EQ(sprite->color().a, 1.0f);
    // Goes over the rest of the delay and half the fade. In-quad has then covered 0.5 * 0.5 = 0.25
    // of its way, so alpha is about 0.75, and the limit of 0.9 leaves room for a few frames of
    // error.
    Seconds(0.05 + platform->animTime / 2.0);
    EXPECT_GT(sprite->color().a, 0.0f);
    EXPECT_LT(sprite->color().a, 0.9f);  // in-quad: slow at first, but on its way
    EXPECT_TRUE(platform->gameObject().activeSelf());
    // The other half of the fade, with two frames to spare for rounding and for the step that
    // switches the object off.
    Seconds(platform->animTime / 2.0 + 2.0 * kFrame);
    EXPECT_FALSE(platform->gameObject().activeSelf()) << GetParam().toucher;
}

INSTANTIATE_TEST_SUITE_P(
    Touchers, VanishTest,
    ::testing::Values(VanishCase{"ball", [](PlatformTest& t) { t.MakeBall({0.0f, -1.0f}); }},
                      VanishCase{"drawn line",
                                 [](PlatformTest& t) { t.Stroke({{-0.6f, -1.2f}, {0.0f, -1.2f}, {0.6f, -1.2f}}); }},
                      VanishCase{"level body", [](PlatformTest& t) {
                                     t.Box({0.0f, -1.2f}, {0.4f, 0.4f})->AddComponent<engine::Rigidbody2D>();
                                 }}),
    [](const auto& info) {
        // gtest takes no spaces in a case name, so "drawn line" becomes "drawn_line".
        std::string name = info.param.toucher;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// One start of a mover between the bounds -1 and 2. A start on or past a bound must override the
// authored direction; a start between them must keep it.
struct ShuttleCase {
    const char* name;
    bool vertical;
    float at;         // where it starts on its axis
    float direction;  // authored
    float expected;   // direction from the first step
};

class ShuttleTest : public PlatformTest, public ::testing::WithParamInterface<ShuttleCase> {};

TEST_P(ShuttleTest, TheFirstStepGoesAwayFromABoundItStartsAtOrBeyond) {
    const ShuttleCase& c = GetParam();
    engine::GameObject* o = Mover(c.vertical ? Vec2{0.0f, c.at} : Vec2{c.at, 0.0f});
    if (c.vertical) {
        auto* mover = o->AddComponent<VerticalTranslate>();
        mover->min = -1.0f;
        mover->max = 2.0f;
        mover->direction = c.direction;
    } else {
        auto* mover = o->AddComponent<HorizontalTranslate>();
        mover->min = -1.0f;
        mover->max = 2.0f;
        mover->direction = c.direction;
    }
    // The bounds above are set on an object that is already active, so the mover must not settle
    // its direction before this frame.
    Frames(1);
    Vec2 v = o->GetComponent<engine::Rigidbody2D>()->velocity();
    // The 5 is the movers' own speed, which the test leaves as it is. Starting at 3 with direction
    // 1, beyond the maximum of 2, the velocity must be (-5, 0).
    EXPECT_EQ(v, (c.vertical ? Vec2{0.0f, 5.0f * c.expected} : Vec2{5.0f * c.expected, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(Bounds, ShuttleTest,
                         ::testing::Values(ShuttleCase{"BeyondMax", false, 3.0f, 1.0f, -1.0f},
                                           ShuttleCase{"AtMax", false, 2.0f, 1.0f, -1.0f},
                                           ShuttleCase{"BelowMin", false, -3.0f, -1.0f, 1.0f},
                                           ShuttleCase{"BetweenKeepsItsWay", false, 0.0f, -1.0f, -1.0f},
                                           ShuttleCase{"VerticalBeyondMax", true, 3.0f, 1.0f, -1.0f},
                                           ShuttleCase{"VerticalBelowMin", true, -1.5f, -1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, AHorizontalMoverShuttlesBetweenItsBounds) {
    engine::GameObject* o = Mover({0.0f, 0.0f});
    auto* mover = o->AddComponent<HorizontalTranslate>();
    mover->min = -1.0f;
    mover->max = 1.0f;
    // Both start at 0, where the mover does.
    float lo = 0.0f, hi = 0.0f;
    int turns = 0;
    float way = mover->direction;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        float x = o->transform().position().x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        // A turn is a change of direction between two frames, so it is counted once however long
        // the new way lasts.
        turns += mover->direction != way ? 1 : 0;
        way = mover->direction;
    }
    // The mover turns only after it has reached a bound, so it may overrun by the distance of one
    // frame: at speed 5 that is about 0.083, which puts the highest x allowed near 1.083.
    float step = mover->speed / 60.0f;
    // At speed 5 it covers 10 units in 2 s. The first turn comes after 1 unit and the others 2
    // apart, which makes about five; three are enough here.
    EXPECT_GE(turns, 3);
    EXPECT_LE(hi, mover->max + step + 1e-4f);
    EXPECT_GE(lo, mover->min - step - 1e-4f);
    EXPECT_GT(hi, mover->max - 1e-4f);
    EXPECT_LT(lo, mover->min + 1e-4f);
}

// A path and the flag expected for it: 0 where the path is longer across x, 1 where it is longer
// across y. "Steep" runs 1 across and 4 down, so its flag is 1.
struct PathCase {
    const char* name;
    Vec2 start, end;
    int flag;
};

class PathTest : public PlatformTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, ThePathMoverRunsTheLineBothWaysTurningAtEitherEnd) {
    const PathCase& c = GetParam();
    // Starts halfway between the ends, so the body is on the line from the outset and has to
    // travel to reach either end.
    engine::GameObject* o = Mover((c.start + c.end) * 0.5f);
    // The mover works out its flag and speeds from the two ends as it wakes, so they must be set
    // while the object is inactive; the checks after SetActive(true) run before any frame.
    o->SetActive(false);
    auto* mover = o->AddComponent<CustomTranslate>();
    mover->start = c.start;
    mover->end = c.end;
    o->SetActive(true);
    EXPECT_EQ(mover->flag, c.flag);
    Vec2 along = c.end - c.start;
    float length = std::sqrt(along.x * along.x + along.y * along.y);
    // The speed holds along the path and is split between the axes, so a slanting path is run no
    // faster than a straight one.
    EXPECT_NEAR(std::hypot(mover->xSpeed, mover->ySpeed), mover->speed, 1e-4f);

    // Larger than any distance on these paths, so the first frame replaces both.
    float nearStart = 1e9f, nearEnd = 1e9f;
    int turns = 0;
    float way = mover->direction;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        Vec2 p = o->transform().position().xy();
        // Always on the line through the two ends.
        float off = ((p.x - c.start.x) * along.y - (p.y - c.start.y) * along.x) / length;
        // The cross product divided by the length is the distance from the line. On RisingRight,
        // along is (4, 2), and at (0, 0) it is 2 * 2 - 1 * 4 = 0.
        EXPECT_NEAR(off, 0.0f, 1e-3f);
        Vec2 toStart = p - c.start, toEnd = p - c.end;
        nearStart = std::min(nearStart, std::hypot(toStart.x, toStart.y));
        nearEnd = std::min(nearEnd, std::hypot(toEnd.x, toEnd.y));
        turns += mover->direction != way ? 1 : 0;
        way = mover->direction;
    }
    float step = mover->speed / 60.0f;
    // Positions are seen once a frame, so the closest one to an end may be up to one step away
    // from it.
    EXPECT_LE(nearStart, step);
    EXPECT_LE(nearEnd, step);
    EXPECT_GE(turns, 3);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest,
                         ::testing::Values(PathCase{"RisingRight", {-2.0f, -1.0f}, {2.0f, 1.0f}, 0},
                                           PathCase{"FallingLeft", {2.0f, 1.0f}, {-2.0f, -1.0f}, 0},
                                           PathCase{"Steep", {0.5f, 2.0f}, {-0.5f, -2.0f}, 1},
                                           PathCase{"Vertical", {0.0f, -1.5f}, {0.0f, 1.5f}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, APathMoverWithBothEndsTheSameStaysPut) {
    engine::GameObject* o = Mover({1.0f, 1.0f});
    o->SetActive(false);
    auto* mover = o->AddComponent<CustomTranslate>();
    // A path of no length has no direction. A speed of NaN would fail the checks below, since NaN
    // equals nothing, not even itself.
    mover->start = mover->end = {1.0f, 1.0f};
    o->SetActive(true);
    Frames(10);
    EXPECT_EQ(o->GetComponent<engine::Rigidbody2D>()->velocity(), Vec2{});
    EXPECT_EQ(o->transform().position(), (Vec3{1.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace tamblin::mechanisms_test
