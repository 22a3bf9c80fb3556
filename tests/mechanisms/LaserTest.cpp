/*
 * Checks the blinking of a laser's two beams and the switch that removes lasers. The first test
 * compares each flip with game time, then stops the clock to see the beams hold still. The second
 * drops a crate and then the ball on a switch, and only the ball may clear it and its lasers away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/gameplay/mechanisms/Laser.h"
#include "game/gameplay/mechanisms/LaserSwitch.h"
#include "mechanisms/MechanismFixture.h"

namespace tamblin::mechanisms_test {
namespace {

class LaserTest : public MechanismTest {
protected:
    // A beam of `length` across x at `at`, its second sprite authored elsewhere and at another size.
    Laser* MakeLaser(Vec2 at, float length) {
        engine::GameObject* o = world.CreateGameObject("Laser");
        o->tag = "Danger";
        o->transform().SetPosition(at);
        // No size is given here: the laser must take it from its first sprite, 4 by 0.12 in the
        // first test.
        o->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        auto* laser = o->AddComponent<Laser>();
        laser->spriteRenderer = SpriteChild(o, "Beam", {length, 0.12f});
        laser->nextSpriteRenderer = SpriteChild(o, "Glow", {1.0f, 1.0f});
        laser->nextSpriteRenderer->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
        // Only the first beam shows at the outset, so the flip on start leaves the second one
        // showing.
        laser->nextSpriteRenderer->gameObject().SetActive(false);
        return laser;
    }
    static bool FirstShown(const Laser* laser) { return laser->spriteRenderer->gameObject().activeSelf(); }
    static bool SecondShown(const Laser* laser) { return laser->nextSpriteRenderer->gameObject().activeSelf(); }
};

TEST_F(LaserTest, TheBeamsTakeTurnsEveryFrequenceOfGameTimeOverAColliderTheFirstBeamsSize) {
    Laser* laser = MakeLaser({0.0f, 1.0f}, 4.0f);
    Frames(1);
    EXPECT_EQ(laser->boxCollider->size(), (Vec2{4.0f, 0.12f}));
    EXPECT_EQ(laser->nextSpriteRenderer->size, (Vec2{4.0f, 0.12f}));
    EXPECT_EQ(laser->nextSpriteRenderer->transform().position(), (Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(FirstShown(laser)) << "flipped once on start";
    EXPECT_TRUE(SecondShown(laser));

    std::vector<double> flips;
    bool shown = FirstShown(laser);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // One beam shows after each frame, not both and not neither.
        EXPECT_NE(FirstShown(laser), SecondShown(laser));
        if (FirstShown(laser) != shown) flips.push_back(Now());
        shown = FirstShown(laser);
    }
    ASSERT_GE(flips.size(), 5u);
    for (size_t i = 1; i < flips.size(); ++i) {
        // A flip is noticed only at the end of a frame, so a gap may run up to one frame over
        // frequence but not fall short of it; 1e-6 absorbs rounding.
        EXPECT_GE(flips[i] - flips[i - 1], laser->frequence - 1e-6);
        EXPECT_LE(flips[i] - flips[i - 1], laser->frequence + kFrame + 1e-6);
    }

    world.clock().SetTimeScale(0.0);
    shown = FirstShown(laser);
    Frames(30);
    EXPECT_EQ(FirstShown(laser), shown) << "stands while game time does";
}

TEST_F(LaserTest, TheBallStrikingTheSwitchRemovesEveryLaserAndTheSwitchButNothingElseDoes) {
    // A Ref turns false once its object is destroyed, so it can still be asked after the removal,
    // when a raw pointer could not.
    std::vector<engine::Ref<Laser>> lasers = {MakeLaser({0.0f, 1.0f}, 4.0f), MakeLaser({0.0f, 2.0f}, 3.0f)};
    engine::GameObject* button = Box({0.0f, -3.0f}, {1.0f, 0.3f});
    auto* laserSwitch = button->AddComponent<LaserSwitch>();
    laserSwitch->lasers = lasers;
    engine::Ref<engine::GameObject> switchObject = button;

    engine::GameObject* crate = Box({0.0f, -2.0f}, {0.4f, 0.4f});
    crate->AddComponent<engine::Rigidbody2D>();
    Seconds(1.0);
    EXPECT_TRUE(switchObject) << "a crate landed on it";
    EXPECT_TRUE(lasers[0] && lasers[1]);
    // Left in place, the crate would lie between the ball and the switch.
    engine::Destroy(crate);

    // The ball starts below the beams at y 1 and 2, so it meets the switch without crossing them.
    MakeBall({0.0f, -1.8f});
    Seconds(1.0);
    EXPECT_FALSE(switchObject);
    EXPECT_FALSE(lasers[0]);
    EXPECT_FALSE(lasers[1]);
}

}  // namespace
}  // namespace tamblin::mechanisms_test
