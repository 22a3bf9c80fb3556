/*
 * Checks where layout groups place their children and what size they ask for. MakeGroup fills the
 * fixture's group and children, the test sets the layout's fields, and Frame() applies them;
 * TopLeft then measures against the group, so MakeGroup and a frame must come first. Call
 * MakeGroup once per test, because it appends to the children.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

using engine::RectTransform;
using engine::TextAlign;
using engine::Vec2;

class LayoutTest : public UiFixture {
protected:
    // A 400x200 group with `n` children of `size`.
    template <class Group>
    Group* MakeGroup(int n, Vec2 size) {
        group = Widget("Group", nullptr, {400, 200});
        for (int i = 0; i < n; ++i) children.push_back(Widget("Child", &group->gameObject(), size));
        return group->gameObject().AddComponent<Group>();
    }
    // A child's rectangle relative to the group's top-left corner, y growing downward: {left, top}.
    Vec2 TopLeft(int i) {
        // Screen y grows upward, so a top edge is y + height. With the group's top at 580 and a
        // child's at 575, the result is 5.
        engine::ScreenRect g = group->screenRect(), c = children[static_cast<size_t>(i)]->screenRect();
        return {c.x - g.x, (g.y + g.height) - (c.y + c.height)};
    }
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        TextAlign align;
        Vec2 first, second;  // top-left of the two children
    } cases[] = {
        {TextAlign::UpperLeft, {10, 5}, {80, 5}},
        {TextAlign::MiddleCenter, {135, 72.5f}, {205, 72.5f}},  // a 130 x 50 block in 380 x 185
        {TextAlign::LowerRight, {260, 140}, {330, 140}},
    };
    auto* layout = MakeGroup<engine::HorizontalLayoutGroup>(2, {60, 50});
    // Left, right, top, bottom: 400 - 20 leaves 380 across and 200 - 15 leaves 185 down. Centred,
    // the first child is at 10 + (380 - 130) / 2 = 135 and 5 + (185 - 50) / 2 = 72.5; the second
    // follows 60 + 10 further on.
    layout->padding = {10, 10, 5, 10};
    layout->spacing = 10;
    for (const Case& c : cases) {
        layout->childAlignment = c.align;
        Frame();
        EXPECT_EQ(TopLeft(0), c.first) << static_cast<int>(c.align);
        EXPECT_EQ(TopLeft(1), c.second) << static_cast<int>(c.align);
    }
}

TEST_F(LayoutTest, ControlledChildrenShareTheSpaceByFlexibleSize) {
    auto* layout = MakeGroup<engine::HorizontalLayoutGroup>(2, {60, 50});
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandHeight = true;
    children[0]->gameObject().AddComponent<engine::LayoutElement>()->preferredWidth = 100;
    auto* second = children[1]->gameObject().AddComponent<engine::LayoutElement>();
    second->preferredWidth = 100;
    // The preferred widths use 200 of the 400. The other 200 goes to the only child with a
    // flexible width, giving 100 and 300.
    second->flexibleWidth = 1;
    Frame();
    EXPECT_FLOAT_EQ(children[0]->rect().width, 100);
    EXPECT_FLOAT_EQ(children[1]->rect().width, 300);
    EXPECT_FLOAT_EQ(children[1]->rect().height, 200);
    EXPECT_EQ(TopLeft(1), Vec2(100, 0));
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsInactiveAndIgnoredChildren) {
    auto* layout = MakeGroup<engine::VerticalLayoutGroup>(4, {60, 40});
    layout->spacing = 5;
    children[1]->gameObject().SetActive(false);
    // A skipped child costs neither height nor spacing: child 3 starts at 40 + 5 = 45, and the
    // preferred height is 40 + 5 + 40 = 85. Axis 1 is the vertical one.
    children[2]->gameObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    Frame();
    EXPECT_EQ(TopLeft(0), Vec2(0, 0));
    EXPECT_EQ(TopLeft(3), Vec2(0, 45));
    EXPECT_FLOAT_EQ(layout->PreferredSize(1), 85);
}

TEST_F(LayoutTest, GridFillsRowsLeftToRightFromTheTop) {
    auto* grid = MakeGroup<engine::GridLayoutGroup>(10, {1, 1});
    grid->cellSize = {100, 40};
    grid->spacing = {20, 10};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    Frame();
    for (int i = 0; i < 10; ++i) {
        // A column step is 100 + 20 and a row step 40 + 10, so child 7 is in column 1 of row 2, at
        // (120, 100).
        EXPECT_EQ(TopLeft(i), Vec2(120.0f * static_cast<float>(i % 3), 50.0f * static_cast<float>(i / 3))) << i;
        EXPECT_EQ(children[static_cast<size_t>(i)]->rect().size(), Vec2(100, 40));
    }
    // Gaps lie only between cells: 3 * 100 + 2 * 20 = 340 and 4 * 40 + 3 * 10 = 190.
    EXPECT_FLOAT_EQ(grid->PreferredSize(0), 340);
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 190);  // four rows
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto* grid = MakeGroup<engine::GridLayoutGroup>(5, {1, 1});
    grid->cellSize = {120, 40};
    // The corner decides the filling order, not the alignment: the 360 wide block stays at the
    // left, so its rightmost column starts at 240, not at 280.
    grid->startCorner = engine::GridCorner::UpperRight;
    Frame();
    EXPECT_EQ(TopLeft(0), Vec2(240, 0));  // three columns of 120 in 400, filled from the right
    EXPECT_EQ(TopLeft(3), Vec2(240, 40));
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSize) {
    auto* layout = MakeGroup<engine::VerticalLayoutGroup>(3, {60, 40});
    layout->padding = {0, 0, 10, 10};
    auto* fitter = group->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;
    Frame();
    // Three children of 40 plus 20 of padding make 140, in place of the 200 the group was created
    // with.
    EXPECT_FLOAT_EQ(group->rect().height, 140);

    // A layout element on the same object says more than its group.
    group->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight = 500;
    Frame();
    EXPECT_FLOAT_EQ(group->rect().height, 500);
}
