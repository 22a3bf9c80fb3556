/*
 * Checks how anchors, pivot, offsets, scale and rotation become a rectangle on screen, and how the
 * canvas scaler follows the screen size. Some results are read straight after a change, through
 * SyncUp, GetWorldCorners or ComputeScaleFactor; others need a Frame() first. With the 540 x 960
 * screen, the centre is (270, 480).
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// One row of the table: the inputs for a child rectangle and the result expected under a fixed
// parent.
struct Placement {
    const char* name;
    // The size is the parent's size times the anchor span, plus sizeDelta: stretched with margins,
    // 400 - 20 = 380. The pivot lands on the anchor point moved by anchoredPosition: for the
    // top-left row, (70, 580) + (10, -20) = (80, 560), and the bottom is 50 lower, at 510.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 size;        // expected rect size
    Vec2 bottomLeft;  // expected world (screen) corner
};

// Parent: 400x200 centred on the 540x960 screen, so its bottom-left corner is at (70, 380).
const Placement kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {220, 455}},
    {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {100, 50}, {80, 510}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {80, 400}},
    {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {400, 30}, {70, 385}},
    {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {60, 60}, {60, 60}, {400, 450}},
};

}  // namespace

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    RectTransform* parent = Widget("Parent", nullptr, {400, 200});
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        RectTransform* rt = Widget(p.name, &parent->gameObject(), p.sizeDelta);
        rt->SetAnchors(p.anchorMin, p.anchorMax);
        rt->pivot = p.pivot;
        rt->anchoredPosition = p.anchoredPosition;
        // Applies the new values at once, so this loop needs no Frame().
        rt->SyncUp();
        EXPECT_FLOAT_EQ(rt->rect().width, p.size.x);
        EXPECT_FLOAT_EQ(rt->rect().height, p.size.y);
        Vec3 corners[4];
        rt->GetWorldCorners(corners);
        // Corner 0 is the bottom-left and corner 2 the top-right one.
        EXPECT_NEAR(corners[0].x, p.bottomLeft.x, 1e-3);
        EXPECT_NEAR(corners[0].y, p.bottomLeft.y, 1e-3);
        EXPECT_NEAR(corners[2].x - corners[0].x, p.size.x, 1e-3);
        EXPECT_NEAR(corners[2].y - corners[0].y, p.size.y, 1e-3);
    }
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheObjectApplyToTheCorners) {
    RectTransform* rt = Widget("Panel", nullptr, {100, 50});
    rt->transform().SetLocalScale({2, 2, 1});
    Frame();
    Vec3 c[4];
    rt->GetWorldCorners(c);
    // Scaling works from the centre pivot: half of 100 doubles to 100, and half of 50 to 50.
    EXPECT_NEAR(c[0].x, 270 - 100, 1e-3);
    EXPECT_NEAR(c[2].y, 480 + 50, 1e-3);
    rt->transform().SetLocalScale({1, 1, 1});
    // A positive angle turns counterclockwise, taking the corner offset (-50, -25) to (25, -50).
    // The corners are read without a frame in between.
    rt->transform().SetLocalRotation(90);
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 270 + 25, 1e-3);  // bottom-left turned to the bottom-right
    EXPECT_NEAR(c[0].y, 480 - 50, 1e-3);
}

TEST_F(RectTransformTest, AMoveOfTheTransformIsAdoptedAsAnchoredPosition) {
    RectTransform* rt = Widget("Moved", nullptr, {10, 10}, {5, 5});
    // This frame settles the starting position, so that the next move stands out as a change.
    // Afterwards the side that was changed last wins, first the transform and then
    // anchoredPosition.
    Frame();
    rt->transform().SetLocalPosition({40, -30, 0});
    Frame();
    EXPECT_EQ(rt->anchoredPosition, Vec2(40, -30));
    rt->anchoredPosition = {1, 2};
    Frame();
    EXPECT_EQ(rt->transform().localPosition(), Vec3(1, 2, 0));
}

TEST_F(RectTransformTest, WidgetsFollowAScreenResize) {
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    // A match of 1 scales by height alone, so the screen's width does not affect the bar's height.
    scaler->matchWidthOrHeight = 1.0f;
    RectTransform* bar = Widget("Bar", nullptr, {0, 100});
    // Anchored across the full top edge, a width of 0 means exactly as wide as the canvas.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->pivot = {0.5f, 1};
    Frame();
    EXPECT_NEAR(bar->screenRect().width, 540, 1e-3);
    EXPECT_NEAR(bar->screenRect().y + bar->screenRect().height, 960, 1e-3);
    EXPECT_NEAR(bar->screenRect().height, 50, 1e-3);  // 100 units at 960 / 1920

    engine::Screen::SetSize(800, 1920);
    Frame();
    EXPECT_NEAR(bar->screenRect().width, 800, 1e-3);
    EXPECT_NEAR(bar->screenRect().y + bar->screenRect().height, 1920, 1e-3);
    EXPECT_NEAR(bar->screenRect().height, 100, 1e-3);
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        int w, h;
        float match, factor;
    } cases[] = {
        {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.5f, 0.5f}, {1080, 960, 0.0f, 1.0f},
        {1080, 960, 1.0f, 0.5f},  {1080, 960, 0.5f, std::sqrt(0.5f)},
    };
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        // The match blends the ratios w / 1080 and h / 1920 geometrically: for 1080 x 960 they are
        // 1 and 0.5, and halfway gives sqrt(0.5), about 0.707, not 0.75.
        EXPECT_NEAR(scaler->ComputeScaleFactor(), c.factor, 1e-5) << c.w << "x" << c.h << " match " << c.match;
    }
}
