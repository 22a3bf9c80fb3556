/*
 * Checks tweens of interface parts, first one by one on a single panel, then together as a dialog
 * that opens while the game's time stands still. The first test stops halfway, where each property
 * has a distinct expected value and its neighbours must be unchanged. The second follows a
 * sequence to its end and records the highest scale on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::Vec2;
using tweentest::TweenTest;

using WidgetTweenTest = TweenTest;

TEST_F(WidgetTweenTest, WidgetPartsMoveAndFade) {
    auto* go = world.CreateGameObject("panel");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    rect->anchoredPosition = {0, 100};
    rect->sizeDelta = {100, 50};
    // The channels differ, so a fade that wrote to the wrong one would show.
    image->color = {1.0f, 0.5f, 0.25f, 1.0f};
    image->fillAmount = 0.0f;

    engine::TweenAnchorPosY(*rect, 300.0f, 1.0).SetEase(Ease::Linear);
    engine::TweenSizeDelta(*rect, Vec2{200, 150}, 1.0).SetEase(Ease::Linear);
    engine::TweenFade(*image, 0.0f, 1.0).SetEase(Ease::Linear);
    engine::TweenFillAmount(*image, 1.0f, 1.0).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(rect->anchoredPosition.y, 200.0f, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(rect->sizeDelta.x, 150.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta.y, 100.0f, 1e-3f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(image->color.g, 0.5f) << "a fade leaves the colour";
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);

    // Halfway through, all four tweens are still running. They act on two different components,
    // yet are found through the one object that holds both.
    EXPECT_EQ(engine::KillTweens(go), 4) << "widget tweens belong to their game object";
}

TEST_F(WidgetTweenTest, DialogOpensOnRealTimeWhileTheGameIsStopped) {
    // Alpha to 1 in 0.15 s while the panel scales up in 0.5 s with an overshoot.
    auto* dialog = world.CreateGameObject("dialog");
    auto* group = dialog->AddComponent<engine::CanvasGroup>();
    auto* panel = world.CreateGameObject("panel", dialog);
    group->alpha = 0.0f;
    // Starting from 0 and going to 1 makes the x scale equal to the eased value itself, so `peak`
    // can be compared with the curve directly.
    panel->transform().SetLocalScale({0, 0, 1});
    bool opened = false;
    float peak = 0.0f;

    engine::Sequence open = engine::MakeSequence();
    open.Append(engine::TweenFade(*group, 1.0f, 0.15))
        .Join(engine::TweenScale(panel->transform(), engine::Vec3{1, 1, 1}, 0.5).SetEase(Ease::OutBack))
        .SetUpdate(true)
        .OnUpdate([&] { peak = std::max(peak, panel->transform().localScale().x); })
        .OnComplete([&] { opened = true; });
    // With game time stopped, only the sequence's SetUpdate(true) lets the two tweens inside it
    // advance.
    world.clock().SetTimeScale(0.0);

    Seconds(0.15);
    // The fade is over after 9 frames, but the joined scale runs on to 0.5 s and holds back the
    // sequence's completion.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(opened);
    Seconds(0.35);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    // The final value is 1 either way, so only the peak, taken at each update, can tell out-back
    // from a curve without overshoot.
    EXPECT_GT(peak, 1.05f) << "out-back overshoots on the way";
}

}  // namespace
