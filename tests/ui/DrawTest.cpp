/*
 * Checks the draw commands that a frame leaves behind for a tree of widgets: their number, order,
 * colour, geometry and clipping. Each test builds widgets, calls Frame() and reads
 * Drawn().commands(); a change to a component shows up there after another Frame(). Expected
 * positions are in screen pixels around a centre at x = 270.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using engine::DrawCommand;
using engine::Image;
using engine::Vec2;

namespace {
// Adds up a triangle list, three points per triangle, as half the absolute cross product of two
// edges. The absolute value makes winding irrelevant, and overlapping triangles count twice.
// (0,0), (4,0), (0,2) gives |4 * 2 - 0 * 0| * 0.5 = 4; an empty list gives 0.
float Area(const std::vector<Vec2>& tris) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}
}  // namespace

class DrawTest : public UiFixture {};

TEST_F(DrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    engine::RectTransform* outer = Widget("Outer", nullptr, {300, 300});
    engine::RectTransform* inner = Widget("Inner", &outer->gameObject(), {200, 200});
    Image* image = ImageWidget("Image", &inner->gameObject(), {100, 100});
    image->color = engine::Color(1, 0, 0, 0.8f);
    outer->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* innerGroup = inner->gameObject().AddComponent<engine::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 1u);
    // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2. Red stays at 1, so alpha is
    // not multiplied into the colour channels.
    EXPECT_FLOAT_EQ(Drawn().commands()[0].color.a, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(Drawn().commands()[0].color.r, 1.0f);

    // This cuts the outer group's factor out of the chain, leaving 0.8 * 0.5 = 0.4. AlphaAt gives
    // the product of the groups alone, without the image's 0.8.
    innerGroup->ignoreParentGroups = true;
    Frame();
    EXPECT_FLOAT_EQ(Drawn().commands()[0].color.a, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(image->gameObject()), 0.5f);
}

TEST_F(DrawTest, ChildrenDrawAfterTheirParentsAndInactiveOnesNotAtAll) {
    Image* back = ImageWidget("Back", nullptr, {300, 300});
    Image* front = ImageWidget("Front", &back->gameObject(), {100, 100});
    Image* hidden = ImageWidget("Hidden", nullptr, {100, 100});
    back->color = engine::Color(0, 0, 1);
    front->color = engine::Color(0, 1, 0);
    // Hidden would add a third command if inactive objects were drawn, so the count of 2 covers
    // it.
    hidden->gameObject().SetActive(false);
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 2u);
    EXPECT_EQ(Drawn().commands()[0].color, back->color);
    EXPECT_EQ(Drawn().commands()[1].color, front->color);
    EXPECT_GE(Drawn().commands()[0].sortingLayer, engine::Canvas::kOverlaySortingLayerBase);
}

TEST_F(DrawTest, ComponentsThatComeAndGoOnADrawnObjectCountFromTheNextFrame) {
    engine::RectTransform* panel = Widget("Panel", nullptr, {200, 200});
    Image* child = ImageWidget("Child", &panel->gameObject(), {100, 100});
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 1u);

    // The panel has already been through a frame without anything to draw. As the parent, its new
    // image must come first, which moves the child from index 0 to index 1.
    Image* back = panel->gameObject().AddComponent<Image>();
    back->color = engine::Color(0, 0, 1);
    auto* group = panel->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 2u);
    EXPECT_EQ(Drawn().commands()[0].color.b, 1.0f);
    EXPECT_FLOAT_EQ(Drawn().commands()[1].color.a, 0.5f);

    // In the first frame they are doomed but still attached; in the second they are gone.
    world.Destroy(back);
    world.Destroy(group);
    // Both frames must look the same: one command, with the child back at its own alpha. A doomed
    // image or group therefore stops counting at once, before it is detached.
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        ASSERT_EQ(Drawn().commands().size(), 1u) << "frame " << frame;
        EXPECT_FLOAT_EQ(Drawn().commands()[0].color.a, child->color.a) << "frame " << frame;
    }
}

TEST_F(DrawTest, ANestedCanvasDrawsInlineUnlessItOverridesTheSorting) {
    canvas->sortingOrder = 3;
    engine::RectTransform* popup = Widget("Popup", nullptr, {200, 200});
    auto* nested = popup->gameObject().AddComponent<engine::Canvas>();
    // This order counts only while overrideSorting is set. Without it the nested content takes the
    // outer order 3 and draws at its place in the hierarchy, before "After"; with it, order 9
    // moves it behind.
    nested->sortingOrder = 9;
    ImageWidget("Inside", &popup->gameObject(), {50, 50});
    ImageWidget("After", nullptr, {50, 50});
    struct Case {
        bool override;
        int insideOrder;
        const char* firstDrawn;
    } cases[] = {{false, 3, "inside"}, {true, 9, "after"}};
    for (const Case& c : cases) {
        nested->overrideSorting = c.override;
        Frame();
        ASSERT_EQ(Drawn().commands().size(), 2u);
        const DrawCommand& first = Drawn().commands()[0];
        const DrawCommand& second = Drawn().commands()[1];
        // Maps the two commands back to their widgets from the expected draw order. The
        // std::string makes this a comparison of text, not of pointers.
        const DrawCommand& inside = std::string(c.firstDrawn) == "inside" ? first : second;
        const DrawCommand& after = std::string(c.firstDrawn) == "inside" ? second : first;
        EXPECT_EQ(inside.order, c.insideOrder) << c.override;
        EXPECT_EQ(after.order, 3) << c.override;
    }
}

TEST_F(DrawTest, FilledImagesCoverTheirShareOfTheRectangle) {
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        float area;  // share of the 200 x 100 rectangle
    } cases[] = {
        {engine::FillMethod::Horizontal, 0, 0.3f, 0.3f}, {engine::FillMethod::Vertical, 1, 0.6f, 0.6f},
        {engine::FillMethod::Radial360, 0, 0.25f, 0.25f}, {engine::FillMethod::Radial360, 2, 0.5f, 0.5f},
        {engine::FillMethod::Radial360, 1, 1.0f, 1.0f},   {engine::FillMethod::Radial360, 0, 0.0f, 0.0f},
    };
    Image* image = ImageWidget("Ring", nullptr, {200, 100});
    image->type = engine::ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        Frame();
        float area = 0.0f;
        // Summing over all commands lets an amount of 0 pass whether it yields no command or an
        // empty one. An amount of 0.25 should cover 5000 of the 20000 square pixels. Area says
        // nothing about where a fill starts, so the origins are varied here but not told apart.
        for (const DrawCommand& d : Drawn().commands()) area += Area(d.vertices);
        EXPECT_NEAR(area / (200.0f * 100.0f), c.area, 1e-3) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST_F(DrawTest, HorizontalFillOfASpriteCutsItsTextureToo) {
    Image* image = ImageWidget("Bar", nullptr, {200, 20});
    image->sprite = "Image/bar";
    image->type = engine::ImageType::Filled;
    // The fill method stays at its default, which the expected quad shows to be horizontal. A
    // quarter of 200 is 50 pixels, and the right edge is at 270 + 100 = 370, so the quad starts at
    // 320. The texture is cut by the same share, leaving u from 0.75 to 1.
    image->fillOrigin = 1;  // from the right
    image->fillAmount = 0.25f;
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 1u);
    const DrawCommand& d = Drawn().commands()[0];
    EXPECT_EQ(d.kind, DrawCommand::Kind::Image);
    EXPECT_EQ(d.texture, "Image/bar");
    EXPECT_FLOAT_EQ(d.quad[0].x, 270 + 50);
    EXPECT_FLOAT_EQ(d.uvMin.x, 0.75f);
    EXPECT_FLOAT_EQ(d.uvMax.x, 1.0f);
}

TEST_F(DrawTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Image* image = ImageWidget("Ball", nullptr, {200, 100});
    image->sprite = "Image/Gallery/ball";  // 64 x 64
    image->preserveAspect = true;
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 1u);
    const DrawCommand& d = Drawn().commands()[0];
    // The height is the tighter limit: 100 / 64 against 200 / 64. The square sprite becomes 100 x
    // 100 and sits centred in the 200 wide rectangle, from 220 to 320.
    EXPECT_FLOAT_EQ(d.quad[0].x, 270 - 50);
    EXPECT_FLOAT_EQ(d.quad[2].x, 270 + 50);
    EXPECT_FLOAT_EQ(d.quad[2].y - d.quad[0].y, 100);
}

TEST_F(DrawTest, TextScalesWithTheCanvasAndMasksClipWhatIsBelowThem) {
    engine::RectTransform* view = Widget("View", nullptr, {200, 100});
    view->gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform* label = Widget("Label", &view->gameObject(), {300, 50});
    auto* text = label->gameObject().AddComponent<engine::Text>();
    text->text = "ROUND 3";
    text->fontSize = 40;
    text->alignment = engine::TextAlign::MiddleCenter;
    // The scale is set on the view and reaches the label as its child: font size 40 becomes 20 and
    // width 300 becomes 150. The mask shrinks too, to 100 pixels starting at 270 - 50 = 220. The
    // text keeps its full rectangle, wider than the clip, which travels beside it in the command.
    view->transform().SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    ASSERT_EQ(Drawn().commands().size(), 1u);
    const DrawCommand& d = Drawn().commands()[0];
    EXPECT_EQ(d.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(d.text, "ROUND 3");
    EXPECT_FLOAT_EQ(d.fontSize, 20.0f);
    EXPECT_FLOAT_EQ(d.rect.width, 150.0f);
    ASSERT_TRUE(d.clip.has_value());
    EXPECT_FLOAT_EQ(d.clip->width, 100.0f);
    EXPECT_FLOAT_EQ(d.clip->x, 220.0f);
}
