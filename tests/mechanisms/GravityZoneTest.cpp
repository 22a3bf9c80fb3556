/*
 * Checks that a gravity zone turns the gravity of the ball and of the drawn lines by the sign of
 * its own scale, and that its panel and flag show which zone is in force. MakeZone builds a zone
 * by hand, Enter carries the ball into it, and Looks reads both sprites back. The zones of a test
 * share one ball, so each step starts from the gravity the step before it left.
 */
#include <gtest/gtest.h>

#include "game/gameplay/mechanisms/GravityZone.h"
#include "mechanisms/MechanismFixture.h"

namespace tamblin::mechanisms_test {
namespace {

// Every sprite of a zone is named after its zone, look and state ("Up.bg.active"), so the looks
// read as text.
class GravityZoneTest : public MechanismTest {
protected:
    GravityZone* MakeZone(const std::string& name, Vec2 at, float gravityScale) {
        engine::GameObject* o = Box(at, {1.0f, 1.0f}, "Untagged", true);
        o->name = name;
        o->SetActive(false);  // wakes once its fields are set, as from a scene file
        auto* zone = o->AddComponent<GravityZone>();
        zone->bgRenderer = SpriteChild(o, "Panel", {1.0f, 1.0f});
        zone->flagRenderer = SpriteChild(o, "Flag", {0.3f, 0.3f});
        zone->gravityScale = gravityScale;
        zone->bgSprite = {name + ".bg.idle", name + ".bg.active"};
        zone->topSprite = {name + ".top.idle", name + ".top.active"};
        zone->bottomSprite = {name + ".bottom.idle", name + ".bottom.active"};
        o->SetActive(true);
        return zone;
    }
    // The panel comes first and the flag second; the expected lists below keep that order.
    static std::vector<std::string> Looks(const GravityZone* zone) {
        return {zone->bgRenderer->sprite, zone->flagRenderer->sprite};
    }
    // Moves the ball into `zone` from outside, with a physics step in each place.
    void Enter(GravityZone* zone) {
        // The stop outside makes this a fresh entry even when the ball is already in the zone, as
        // when the second step below enters Up again.
        ball->ballRigidbody->transform().SetPosition({0.0f, -4.0f});
        Frames(1);
        ball->ballRigidbody->transform().SetPosition(zone->transform().position());
        Frames(1);
    }

    // A member initialiser, so the ball is there before a test makes its zones at y 0, well above
    // it.
    Ball* ball = MakeBall({0.0f, -4.0f}, 2.0f);
};

TEST_F(GravityZoneTest, EachOfTwoOppositeZonesTurnsTheBallItsWayAndTheMatchingOneLooksActive) {
    GravityZone* down = MakeZone("Down", {-2.0f, 0.0f}, 1.0f);
    // The scale is -0.5 against the ball's 2, so the expected -2 shows that only the sign is
    // taken: copying the scale would give -0.5, multiplying by it -1.
    GravityZone* up = MakeZone("Up", {2.0f, 0.0f}, -0.5f);
    EXPECT_EQ(Looks(down), (std::vector<std::string>{"Down.bg.idle", "Down.bottom.idle"}));
    EXPECT_EQ(Looks(up), (std::vector<std::string>{"Up.bg.idle", "Up.top.idle"}));
    Stroke({{-1.0f, 3.0f}, {0.0f, 3.0f}, {1.0f, 3.0f}});
    ASSERT_EQ(painter->rigid2Lines.size(), 1u);
    engine::Rigidbody2D* line = painter->rigid2Lines[0].get();

    struct Step {
        GravityZone* zone;
        float ballGravity;  // the ball keeps its magnitude and takes the zone's sign
        std::vector<std::string> downLooks, upLooks;
    };
    // Up, Up, then Down: entering the same zone again must not flip gravity back, and Down must
    // also turn Up idle.
    const Step steps[] = {
        {up, -2.0f, {"Down.bg.idle", "Down.bottom.idle"}, {"Up.bg.active", "Up.top.active"}},
        {up, -2.0f, {"Down.bg.idle", "Down.bottom.idle"}, {"Up.bg.active", "Up.top.active"}},
        {down, 2.0f, {"Down.bg.active", "Down.bottom.active"}, {"Up.bg.idle", "Up.top.idle"}},
    };
    for (const Step& s : steps) {
        Enter(s.zone);
        EXPECT_EQ(ball->ballRigidbody->gravityScale(), s.ballGravity) << s.zone->gameObject().name;
        EXPECT_EQ(line->gravityScale(), s.ballGravity) << "a line takes the ball's gravity and follows the same rule";
        EXPECT_EQ(Looks(down), s.downLooks);
        EXPECT_EQ(Looks(up), s.upLooks);
    }
}

TEST_F(GravityZoneTest, OnlyTheBallTurnsGravity) {
    GravityZone* up = MakeZone("Up", {2.0f, 0.0f}, -1.0f);
    engine::GameObject* crate = Box({2.0f, -3.0f}, {0.4f, 0.4f});
    auto* body = crate->AddComponent<engine::Rigidbody2D>();
    // Without gravity the crate stays where it is put, so it is inside the zone for both frames.
    body->SetGravityScale(0.0f);
    crate->transform().SetPosition(up->transform().position());
    Frames(2);
    EXPECT_EQ(ball->ballRigidbody->gravityScale(), 2.0f);
    EXPECT_EQ(Looks(up), (std::vector<std::string>{"Up.bg.idle", "Up.top.idle"}));
}

}  // namespace
}  // namespace tamblin::mechanisms_test
