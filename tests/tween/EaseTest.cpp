/*
 * Checks the easing functions against a table of midpoints, then the overshoot parameter, the
 * fallback for an unset ease, and the reading of eases and loop types from JSON. The first test
 * walks the whole table, so an ease added to the enum needs a row there and a new count.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenFields.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float half;  // the textbook value at t = 0.5
};

// Penner's curves; elastic with period 0.3 (0.45 in-out), back with overshoot 1.70158.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},        {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},    {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},     {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},     {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},  {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},     {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    ASSERT_EQ(std::size(kCases), 31u) << "every ease but Unset is in the table";
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        // The ends are compared exactly. A formula that only nears its limit, such as 2^(10(t -
        // 1)), which gives about 0.001 at t = 0, needs its ends handled apart.
        EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        // Just inside the ends the curve is close to them: no jump at either end.
        EXPECT_NEAR(engine::EaseValue(c.ease, 1e-6f), 0.0f, 5e-3f);
        // The slack is for curves that are steep at an end: in-circ here is about sqrt(2e-6), or
        // 0.0014, short of 1.
        EXPECT_NEAR(engine::EaseValue(c.ease, 1.0f - 1e-6f), 1.0f, 5e-3f);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(c.ease)), c.ease);
    }
}

TEST(EaseTest, BackOvershootsByItsParameterAndUnsetIsTheDefault) {
    // Out-back peaks above 1; a larger overshoot peaks higher; zero overshoot is a plain cubic.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f, 3.0f), engine::EaseValue(Ease::OutBack, 0.7f));
    // With overshoot 0 the back curve reduces to 1 + (t - 1)^3, which is 0.875 at the midpoint.
    EXPECT_NEAR(engine::EaseValue(Ease::OutBack, 0.5f, 0.0f), engine::EaseValue(Ease::OutCubic, 0.5f), 1e-6f);
    EXPECT_EQ(engine::EaseValue(Ease::Unset, 0.3f), engine::EaseValue(engine::kDefaultEase, 0.3f));
    EXPECT_FALSE(engine::EaseFromName("Wobbly").has_value());
}

TEST(EaseTest, SceneFieldsNameOrNumberEasesAndLoopTypes) {
    engine::NoRefs refs;
    Ease ease = Ease::Unset;
    EXPECT_TRUE(engine::field::Read(nlohmann::json("outBack"), ease, refs));
    EXPECT_EQ(ease, Ease::OutBack);
    // A number is taken as the enumerator's value, so reordering the enum would change what
    // numbers in scene data mean.
    EXPECT_TRUE(engine::field::Read(nlohmann::json(21), ease, refs));
    EXPECT_EQ(ease, Ease::OutCirc);
    EXPECT_FALSE(engine::field::Read(nlohmann::json("Wobbly"), ease, refs));
    engine::LoopType loop = engine::LoopType::Restart;
    EXPECT_TRUE(engine::field::Read(nlohmann::json("Yoyo"), loop, refs));
    EXPECT_EQ(loop, engine::LoopType::Yoyo);
}

}  // namespace
