/*
 * Checks what the controller does with bodies held until the first line: they sleep without
 * gravity, wake together with the ball, and then follow gravity zones. The level is a copy with a
 * crate and a guide wired into the controller's fields, and the tests send the events directly
 * instead of drawing.
 */
#include "levelplay/LevelPlayFixture.h"

#include "engine/physics/Rigidbody2D.h"

namespace tamblin {
namespace {

// Level 2 with a crate held still until the first line and a tutorial overlay.
class ReleaseTest : public LevelPlayFixture {
protected:
    static constexpr int kLevel = 3;

    void SetUp() override {
        LevelPlayFixture::SetUp();
        CopyLevel(2, kLevel,
                  nlohmann::json::array({{{"id", "crate"}, {"prefab", "Pieces/Crate"}, {"with", {{"at", {0.0, 2.0}}}}},
                                         {{"id", "guide"}, {"name", "Guide"}, {"active", false}}}),
                  {{"rigid2Wakeup", {{{"ref", "crate"}}}}, {"guideObject", {{"ref", "guide"}}}});
        Play(kLevel);
        // The world owns the crate, and it exists only once Play has opened the level.
        crate = world->Find("Crate")->GetComponent<engine::Rigidbody2D>();
    }

    engine::Rigidbody2D* crate = nullptr;
};

TEST_F(ReleaseTest, TheFirstLineWakesTheBallAndTheHeldBodiesAndRemovesTheGuide) {
    EXPECT_TRUE(controller->isTutorialLevel);
    engine::GameObject* guide = controller->guideObject.get();
    ASSERT_NE(guide, nullptr);
    // The level file has the guide inactive, so it was switched on when the level started.
    EXPECT_TRUE(guide->activeSelf()) << "the tutorial overlay shows when the level starts";
    Frames(30);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_EQ(crate->gravityScale(), 0.0f);

    Reg::EventDispatcher.DispatchEvent(AppEventType::WAKE_UP_BALL);
    EXPECT_TRUE(crate->IsAwake());
    EXPECT_EQ(crate->gravityScale(), 1.0f);
    EXPECT_TRUE(Ball::Instance()->ballRigidbody->IsAwake());
    EXPECT_FALSE(guide->activeSelf());
    EXPECT_FALSE(controller->guideObject);
}

TEST_F(ReleaseTest, GravityZonesTurnTheHeldBodiesGravityKeepingItsStrength) {
    Reg::EventDispatcher.DispatchEvent(AppEventType::WAKE_UP_BALL);
    // A strength other than the default 1 shows that a zone changes only the direction.
    crate->SetGravityScale(2.5f);
    struct Case {
        float payload;
        float scale;
    };
    // Only the sign of the payload counts, and 0 acts as positive. The cases run on one crate in
    // turn, so -3 after -1 also shows that a second upward zone does not flip the gravity back.
    for (Case c : {Case{-1.0f, -2.5f}, Case{-3.0f, -2.5f}, Case{0.0f, 2.5f}, Case{-0.5f, -2.5f}, Case{4.0f, 2.5f}}) {
        Reg::EventDispatcher.DispatchEventWith(AppEventType::GRAVITY_ZONE, c.payload);
        EXPECT_EQ(crate->gravityScale(), c.scale) << c.payload;
    }
}

}  // namespace
}  // namespace tamblin
