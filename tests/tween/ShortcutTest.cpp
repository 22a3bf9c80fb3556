/*
 * Checks the ready-made tweens for transforms and sprites: that each one writes only its own part,
 * in the right space, and arrives at the value asked for. Eases are set explicitly so that the
 * halfway values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Ease;
using engine::Vec3;
using tweentest::TweenTest;

using ShortcutTest = TweenTest;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ShortcutTest, TransformTweensMoveTheirPart) {
    auto* parent = world.CreateGameObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    auto* go = world.CreateGameObject("child", parent);
    auto& t = go->transform();
    t.SetLocalPosition({1, 2, 0});

    engine::TweenScale(t, Vec3{2, 3, 1}, 1.0).SetEase(Ease::Linear);
    engine::TweenMoveY(t, 6.0f, 1.0).SetEase(Ease::Linear);  // world y; x stays
    Seconds(0.5);
    ExpectNear(t.localScale(), {1.5f, 2.0f, 1.0f});
    // World x is the parent's 10 plus the local 1, untouched by the y tween; y is halfway from 2
    // to 6.
    ExpectNear(t.position(), {11, 4, 0});
    Seconds(0.5);
    ExpectNear(t.localScale(), {2, 3, 1});
    ExpectNear(t.localPosition(), {1, 6, 0});

    engine::TweenLocalMove(t, Vec3{0, 0, 0}, 0.5).SetEase(Ease::Linear);
    Seconds(0.5);
    ExpectNear(t.position(), {10, 0, 0});
}

TEST_F(ShortcutTest, RotationTakesTheShortWayAndEndsOnTheAngleAsked) {
    auto& t = world.CreateGameObject("wheel")->transform();
    t.SetLocalRotation(350.0f);
    engine::TweenLocalRotate(t, 10.0f, 1.0).SetEase(Ease::Linear);
    Seconds(0.5);
    // From 350 to 10 the short way is 20 degrees up, so halfway is 360, or 0 if wrapped. The
    // remainder accepts either.
    EXPECT_NEAR(std::fmod(t.localRotation() + 360.0f, 360.0f), 0.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(t.localRotation(), 10.0f);

    engine::TweenLocalRotate(t, 370.0f, 1.0, engine::RotateMode::AsGiven).SetEase(Ease::Linear);
    Seconds(0.5);
    // Taken as given, 10 to 370 is a full turn with 190 halfway. The short way would not have
    // moved at all, as both are the same angle.
    EXPECT_NEAR(t.localRotation(), 190.0f, 1e-3f);
}

TEST_F(ShortcutTest, PathRunsAtAnEvenSpeedFromWhereItStarts) {
    auto& t = world.CreateGameObject("coin")->transform();
    t.SetPosition({0, 0, 0});
    // Segments of length 1, 1 and 2.
    engine::TweenPath(t, {{1, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, 2.0).SetEase(Ease::Linear);
    // Length 4 in 2 s gives 2 units a second: the distance is 1 at 0.5 s, 1.5 at 0.75 s and 3 at
    // 1.5 s, halfway along the last segment. Equal time per segment would miss these points.
    Seconds(0.5);
    ExpectNear(t.position(), {1, 0, 0});
    Seconds(0.25);
    ExpectNear(t.position(), {1, 0.5f, 0});
    Seconds(0.75);
    ExpectNear(t.position(), {0, 1, 0});
    Seconds(0.5);
    ExpectNear(t.position(), {-1, 1, 0});
}

TEST_F(ShortcutTest, SpriteFadeKeepsItsColour) {
    auto* sprite = world.CreateGameObject("platform")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    engine::TweenFade(*sprite, 0.0f, 0.5).SetEase(Ease::InQuad);
    Seconds(0.25);
    // Half the time is a quarter of the way with in-quad, so alpha has dropped by 0.25.
    EXPECT_NEAR(sprite->color().a, 0.75f, 1e-4f);
    EXPECT_EQ(sprite->color().b, 0.6f);
    // The fade still has 0.25 s to run and writes alpha too. This tween ends later, so its alpha
    // is the one that stays.
    engine::TweenColor(*sprite, engine::Color{1, 1, 1, 1}, 0.5).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_EQ(sprite->color(), (engine::Color{1, 1, 1, 1}));
}

}  // namespace
