/*
 * Draws small scenes on the headless display and checks chosen pixels, mostly just inside and just
 * outside the edge a shape should have. Sprites, lines and world text come from components, while
 * images, interface text and raw triangles are added to the frame's draw list from a Render hook,
 * which must be in place before the frame runs. Two tests at the end need no display and check how
 * text layouts are kept apart and how font sizes are limited.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/media/Textures.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/TextRenderer.h"

using namespace engine;
using namespace render_test;

namespace {

SpriteRenderer* AddSprite(World& world, const std::string& shape, Vec3 position, Vec2 size, Color color, int order = 0) {
    auto* object = world.CreateGameObject(shape);
    object->transform().SetPosition(position);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = shape;
    sprite->size = size;
    sprite->SetColor(color);
    sprite->sortingOrder = order;
    return sprite;
}

LineRenderer* AddLine(World& world, std::vector<Vec3> points, float width, Color color) {
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions(points);
    line->SetWidth(width);
    line->SetColor(color);
    return line;
}

// Counts pixels with all three channels below 100: ink at 43 counts, while paper, red and blue
// each have a channel well above that. The right and upper edges are excluded, and fractional
// bounds are cut to whole pixels.
int DarkPixels(const Texture2D& shot, ScreenRect r) {
    int dark = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            Pixel p = shot.GetPixel(x, y);
            if (p.r < 100 && p.g < 100 && p.b < 100) ++dark;
        }
    }
    return dark;
}

}  // namespace

TEST_F(HeadlessScene, SceneWithSpriteLineTextAndImageIsWrittenAsPng) {
    AddSprite(world, "circle", {-2, 2}, {2, 2}, kRed);
    AddLine(world, {{-2, -1}, {2, -1}}, 0.4f, kInk);

    auto image = Texture2D::Create(2, 1);
    image->SetPixel(0, 0, {0x1E, 0x88, 0xE5, 255});
    image->SetPixel(1, 0, {0xFF, 0xD5, 0x4F, 255});
    image->Apply();
    // Widgets add their commands to the frame's draw list during the Render phase, like this.
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawList& list = FrameDrawList(world);
        DrawCommand picture;
        picture.kind = DrawCommand::Kind::Image;
        picture.texture = image->key();
        // The corners go round the quad, and the side from corner 0 to corner 1 follows the
        // picture's width. Each of the two texels is therefore 40 pixels wide, and the checks at x
        // = 130 and 170 hit their middles.
        picture.quad[0] = {110, 190};
        picture.quad[1] = {190, 190};
        picture.quad[2] = {190, 230};
        picture.quad[3] = {110, 230};
        list.Add(picture);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = "Hi";
        text.bold = true;
        text.fontSize = 40;
        text.color = kInk;
        text.rect = {20, 30, 160, 60};
        list.Add(text);
    });
    world.RunFrames(1);

    // Created only after the frame is drawn, since here it serves just as a place to write.
    // Nothing makes the "shots" folder beforehand, so saving has to create it.
    TempAssets out;
    auto path = out.root() / "shots" / "frame.png";
    ASSERT_TRUE(display->SaveScreenshot(path));
    auto shot = Textures::LoadFile(path.string());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);

    EXPECT_TRUE(Near(shot->GetPixel(195, 295), kPaper));                   // background
    EXPECT_TRUE(Near(At(shot, ToScreen(-2, 2)), kRed));                     // circle centre
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.9f, 2)), kRed));              // inside its rim
    // 0.8 both ways is 1.13 from the centre: beyond the radius of 1, yet inside the 2 × 2 box,
    // which tells a circle from a square.
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.8f, 2 + 0.8f)), kPaper));     // outside, in its box
    EXPECT_TRUE(Near(At(shot, ToScreen(0, -1)), kInk));                      // line middle
    // The line is 0.4 thick, so it ends 0.2 from its axis and 0.3 is clear of it.
    EXPECT_TRUE(Near(At(shot, ToScreen(0, -1 + 0.3f)), kPaper));             // beyond its width
    EXPECT_TRUE(Near(shot->GetPixel(130, 210), Color::FromBytes(0x1E, 0x88, 0xE5)));  // image, left texel
    EXPECT_TRUE(Near(shot->GetPixel(170, 210), Color::FromBytes(0xFF, 0xD5, 0x4F)));  // image, right texel
    // This area is centred in the text's rectangle, whose middle is (100, 60), so the text has to
    // be centred both ways to fill it.
    EXPECT_GT(DarkPixels(*shot, {70, 40, 60, 40}), 100);                     // glyphs in the text box
    EXPECT_TRUE(Near(shot->GetPixel(22, 32), kPaper));                       // its corner stays clear
}

// Two boxes of the same size lie on the same spot, so the colour of the centre pixel tells which
// one was drawn last.
TEST_F(HeadlessScene, SortingLayerThenOrderThenInsertionDecideWhatIsOnTop) {
    struct Case {
        int firstLayer, firstOrder, secondLayer, secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},  // same sorting: the one added later
        {0, 5, 0, 1, true},   // higher order
        {1, -9, 0, 9, true},  // the layer beats the order
        {-1, 9, 0, 0, false},
    };
    auto* first = AddSprite(world, "box", {0, 0}, {2, 2}, kRed);
    auto* second = AddSprite(world, "box", {0, 0}, {2, 2}, kBlue);
    // The same two sprites are sorted anew in each round, so changed layers and orders must take
    // effect on the next frame and not only when a sprite is created.
    for (const Case& c : cases) {
        first->sortingLayer = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayer = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        auto shot = Frame();
        EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), c.firstOnTop ? kRed : kBlue))
            << c.firstLayer << "/" << c.firstOrder << " vs " << c.secondLayer << "/" << c.secondOrder;
    }
}

TEST_F(HeadlessScene, ColourAlphaBlendsOverWhatIsBelow) {
    AddSprite(world, "box", {0, 0}, {2, 2}, Color::Black().WithAlpha(0.5f));
    auto shot = Frame();
    // Paper's red of 244 halves to 122. The tolerance is one wider than usual because the alpha of
    // 0.5 is itself rounded to a byte before blending.
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), Color::Lerp(kPaper, Color::Black(), 0.5f), 4));
}

TEST_F(HeadlessScene, ShapesHaveTheirOutlines) {
    // capsule 3 × 1 at the left top, rounded box 2 × 2 at the right top, concave L polygon below,
    // an outline-only box at the bottom right.
    AddSprite(world, "capsule", {-1.5f, 3}, {3, 1}, kRed);
    // The side is 1.6, so the corner arcs are centred 0.3 from the middle. The sample 0.75 out
    // both ways is 0.64 from that centre, beyond the radius of 0.5, while 0.75 straight to the
    // side is still within the half width of 0.8.
    AddSprite(world, "roundedBox", {1.8f, 3}, {1.6f, 1.6f}, kBlue)->cornerRadius = 0.5f;
    auto* polygon = AddSprite(world, "polygon", {-2, -2}, {0, 0}, kRed);
    // The points are offsets from the object's position, and the size of zero does not shrink
    // them. The inner corner is at (1, 1), so the notch is where both offsets exceed 1.
    polygon->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto* outline = AddSprite(world, "box", {2, -2}, {1.5f, 1.5f}, kInk);
    outline->fill = false;
    // The box reaches 0.75 from its centre, so the sample at 2.75 sits right on its side, where
    // the outline must be, and the centre is far from the stroke.
    outline->outlineWidth = 0.2f;
    auto shot = Frame();

    EXPECT_TRUE(Near(At(shot, ToScreen(-1.5f, 3)), kRed));
    // A 3 × 1 capsule has ends of radius 0.5 centred 1 unit from its middle, here at x = -2.5.
    // This sample is 0.3 from that centre; the next one is 0.64 away and so outside.
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.8f, 3)), kRed));            // into the round end
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.95f, 3.45f)), kPaper));     // corner of its box is cut away
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f, 3)), kBlue));
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f + 0.75f, 3 + 0.75f)), kPaper));  // rounded corner
    EXPECT_TRUE(Near(At(shot, ToScreen(1.8f + 0.75f, 3)), kBlue));           // straight side
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 0.5f, -2 + 1.5f)), kRed));  // polygon's upright arm
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 1.5f, -2 + 0.5f)), kRed));  // its foot
    EXPECT_TRUE(Near(At(shot, ToScreen(-2 + 1.5f, -2 + 1.5f)), kPaper));  // the notch stays empty
    EXPECT_TRUE(Near(At(shot, ToScreen(2, -2)), kPaper));                // outline only: hollow
    EXPECT_TRUE(Near(At(shot, ToScreen(2 + 0.75f, -2)), kInk));          // its edge
}

TEST_F(HeadlessScene, SpritesFollowTheirTransform) {
    auto* box = AddSprite(world, "box", {0, 0}, {2, 0.4f}, kRed);
    box->transform().SetRotation(90.0f);
    // Scale applies along the sprite's own axes before the turn: 2 × 0.4 becomes 3 × 0.4 and then
    // stands upright, reaching 1.5 up. Stretching after the turn would leave it only 1 unit up,
    // and the sample at 1.4 would miss.
    box->transform().SetLocalScale({1.5f, 1, 1});
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 1.4f)), kRed));   // 3 units tall once turned and stretched
    EXPECT_TRUE(Near(At(shot, ToScreen(1.0f, 0)), kPaper));  // no longer wide
}

TEST_F(HeadlessScene, LinesHaveRoundCapsAndJoins) {
    // An L: right along y = 0, then up along x = 2; 0.6 units thick.
    AddLine(world, {{-2, 0}, {2, 0}, {2, 3}}, 0.6f, kInk);
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.25f, 0)), kInk));           // round cap beyond the start
    // 0.25 both ways is 0.35 from the end point, outside the cap's radius of 0.3. A square cap
    // would cover it.
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.25f, 0.25f)), kPaper));     // ...but not square
    EXPECT_TRUE(Near(At(shot, ToScreen(2.15f, -0.15f)), kInk));       // outer side of the bend is filled
    // 0.38 from the bend, so outside a round join of radius 0.3. A pointed join would reach the
    // corner at (2.3, -0.3) and fill this pixel.
    EXPECT_TRUE(Near(At(shot, ToScreen(2.27f, -0.27f)), kPaper));     // ...and rounded
    EXPECT_TRUE(Near(At(shot, ToScreen(2, 3.25f)), kInk));            // cap at the end
}

TEST_F(HeadlessScene, LineWithLocalPositionsMovesWithItsObject) {
    auto* line = AddLine(world, {{0, 0}, {1, 0}}, 0.4f, kInk);
    line->useWorldSpace = false;
    // With local positions the line runs from (-3, -3) to (-2, -3). The second check looks where
    // the same points would lie if they were still read as world positions.
    line->transform().SetPosition({-3, -3, 0});
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.5f, -3)), kInk));
    EXPECT_TRUE(Near(At(shot, ToScreen(0.5f, 0)), kPaper));
}

TEST_F(HeadlessScene, ImageSpriteTakesItsSizeFromThePicture) {
    // Must come before the first frame, because the sprite's picture is looked up under this root.
    TempAssets assets;
    auto picture = Texture2D::Create(60, 30);  // 0.6 × 0.3 units at 100 pixels a unit
    picture->Fill({0x43, 0xA0, 0x47, 255});
    std::filesystem::create_directories(assets.root() / "Image");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the frame reads it.
    std::ofstream(assets.root() / "Image" / "goal.png", std::ios::binary) << picture->EncodeToPNG();

    // A size of zero means the picture's own size. The name has no extension yet must find
    // goal.png, and white leaves the picture's colours as they are.
    auto* sprite = AddSprite(world, "Image/goal", {0, 0}, {0, 0}, Color::White());
    sprite->transform().SetLocalScale({5, 5, 1});  // 3 × 1.5 units on screen
    auto shot = Frame();
    // The scaled picture reaches 1.5 sideways and 0.75 up, so this sample is just inside its
    // corner and the next two are just beyond its right and upper sides.
    EXPECT_TRUE(Near(At(shot, ToScreen(1.4f, 0.7f)), Color::FromBytes(0x43, 0xA0, 0x47)));
    EXPECT_TRUE(Near(At(shot, ToScreen(1.6f, 0)), kPaper));
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0.85f)), kPaper));
}

TEST_F(HeadlessScene, MissingImageDrawsNothingAndIsReportedOnce) {
    TempAssets assets;
    LogCapture log;
    AddSprite(world, "Image/none", {0, 0}, {2, 2}, Color::White());
    // The extra frame asks for the missing picture a first time; the second frame must not report
    // it again.
    Frame();
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), kPaper));
    int reports = 0;
    // Each matching line adds 1, so the check fails on a repeated report as well as on none.
    for (const auto& line : log.Lines()) reports += line.find("Image/none") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(HeadlessScene, BackgroundIsTheMainCamerasAndNothingIsDrawnWithoutCamera) {
    camera->backgroundColor = kBlue;
    AddSprite(world, "box", {0, 0}, {2, 2}, kRed);
    // The box covers x from 70 to 130 and y from 120 to 180, so (5, 5) shows bare background.
    EXPECT_TRUE(Near(At(Frame(), {5, 5}), kBlue));
    camera->SetEnabled(false);
    auto shot = Frame();
    // With no enabled camera the screen must be plain paper: neither the red box nor the blue of
    // the disabled camera may remain from the frame before.
    EXPECT_TRUE(Near(At(shot, ToScreen(0, 0)), kPaper));
}

TEST_F(HeadlessScene, WorldTextIsPlacedByItsAlignmentAndWraps) {
    auto addText = [&](const char* content, Vec3 at, TextAlign align, float width = 0.0f) {
        auto* object = world.CreateGameObject(content);
        object->transform().SetPosition(at);
        auto* text = object->AddComponent<TextRenderer>();
        text->text = content;
        // In world units: 0.8 × 30 pixels a unit is 24.
        text->fontSize = 0.8f;  // 24 pixels a line
        text->alignment = align;
        text->width = width;
        text->color = kInk;
        return text;
    };
    addText("MMMM", {0, 3, 0}, TextAlign::MiddleLeft);
    addText("MMMM", {0, 1, 0}, TextAlign::MiddleRight);
    addText("MM MM MM", {0, -2.5f, 0}, TextAlign::MiddleCenter, 2.0f);
    auto shot = Frame();
    Vec2 left = ToScreen(0, 3);
    Vec2 right = ToScreen(0, 1);
    // The counted areas start 2 pixels away from the anchor on either side, so a soft glyph edge
    // at the anchor cannot spoil the check that the other side is empty.
    EXPECT_GT(DarkPixels(*shot, {left.x + 2, left.y - 8, 40, 16}), 40);
    EXPECT_EQ(DarkPixels(*shot, {left.x - 42, left.y - 8, 40, 16}), 0);
    EXPECT_GT(DarkPixels(*shot, {right.x - 42, right.y - 8, 40, 16}), 40);
    EXPECT_EQ(DarkPixels(*shot, {right.x + 2, right.y - 8, 40, 16}), 0);
    // 60 pixels wide at most: "MM MM MM" takes three lines, centred on the anchor.
    Vec2 wrapped = ToScreen(0, -2.5f);
    // Y grows upwards, so the first line is above the anchor. Three lines of about 24 pixels reach
    // some 36 pixels each way, which puts the first and last lines in these two bands and leaves
    // the middle one uncounted.
    EXPECT_GT(DarkPixels(*shot, {wrapped.x - 30, wrapped.y + 14, 60, 20}), 20);   // first line
    EXPECT_GT(DarkPixels(*shot, {wrapped.x - 30, wrapped.y - 34, 60, 20}), 20);   // last line
    EXPECT_EQ(DarkPixels(*shot, {wrapped.x + 40, wrapped.y - 40, 50, 80}), 0);    // nothing beyond the width
}

TEST_F(HeadlessScene, CameraFollowsTheScreenSize) {
    // A window resized to half its width shows half as much world across, at the same scale.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 30.0f);
    // The scale depends on the height alone: 300 / (2 × 5) stays 30. Only the centre moves, from x
    // = 100 to 50.
    Screen::SetSize(kWidth / 2, kHeight);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 30.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 50.0f, 1e-3f);
    // x = 100 is now the right edge, 50 pixels from the centre, so 50 / 30 = 1.67 units.
    EXPECT_NEAR(camera->ScreenToWorldPoint({100, 150, 0}).x, 50.0f / 30.0f, 1e-3f);
    Screen::SetSize(kWidth, kHeight * 2);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60.0f);
    // The screen size is static state, so it is put back for whatever runs after this test.
    Screen::SetSize(kWidth, kHeight);
}

TEST_F(HeadlessScene, CommandsAreClippedAndTrianglesCanBeTextured) {
    auto picture = Texture2D::Create(8, 8);  // red left half, blue right half
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, x < 4 ? Pixel{0xE5, 0x39, 0x35, 255} : Pixel{0x1E, 0x88, 0xE5, 255});
    }
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawCommand masked;  // a box over 20..100 × 20..100, seen only through 40..60 × 40..60
        masked.color = kInk;
        // Every three vertices make one triangle. The two here share a diagonal and together form
        // the box.
        masked.vertices = {{20, 20}, {100, 20}, {100, 100}, {20, 20}, {100, 100}, {20, 100}};
        masked.clip = ScreenRect{40, 40, 20, 20};
        FrameDrawList(world).Add(masked);

        DrawCommand textured;  // the picture on a triangle pair over 120..180 × 200..260
        textured.texture = picture->key();
        textured.vertices = {{120, 200}, {180, 200}, {180, 260}, {120, 200}, {180, 260}, {120, 260}};
        // One entry for each vertex, in the same order. The colours meet at u = 0.5, which is x =
        // 150: the sample at 130 has u = 1/6 and falls in the red half, the one at 170 has u = 5/6
        // and falls in the blue half.
        textured.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        FrameDrawList(world).Add(textured);
    });
    auto shot = Frame();
    EXPECT_TRUE(Near(shot->GetPixel(50, 50), kInk));
    // This sample and the next lie inside the box but outside the clip, one on its lower left and
    // one to its right.
    EXPECT_TRUE(Near(shot->GetPixel(30, 30), kPaper));
    EXPECT_TRUE(Near(shot->GetPixel(90, 50), kPaper));
    EXPECT_TRUE(Near(shot->GetPixel(130, 230), kRed));
    EXPECT_TRUE(Near(shot->GetPixel(170, 230), kBlue));
    EXPECT_TRUE(Near(shot->GetPixel(190, 230), kPaper));
}

TEST_F(HeadlessScene, LineColourAndWidthFollowTheLengthDrawn) {
    // Points unevenly spaced: a sixth of the length, then the rest.
    auto* line = AddLine(world, {{-3, 0}, {-2, 0}, {3, 0}}, 0.2f, kRed);
    line->endColor = kBlue;
    line->endWidth = 1.0f;
    auto shot = Frame();
    // 1.5 of 6 units is a quarter of the length. If the blend went by point number instead, this
    // place would be 0.55 along and already more blue than red.
    Pixel early = At(shot, ToScreen(-1.5f, 0));  // a quarter along: mostly red
    Pixel late = At(shot, ToScreen(2.5f, 0));    // near the end: mostly blue
    EXPECT_GT(early.r, early.b);
    EXPECT_GT(late.b, late.r);
    // At 5.5 of 6 units the width is 0.2 + 0.8 × 0.92 = 0.93, so the line reaches 0.47 from its
    // axis and covers 0.4. Some red is still mixed in there, hence the wide tolerance.
    EXPECT_TRUE(Near(At(shot, ToScreen(2.5f, 0.4f)), kBlue, 40));  // wide at the end
    // At 0.5 of 6 units the width is about 0.27, so the line ends 0.13 from its axis.
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.5f, 0.2f)), kPaper));   // thin at the start
}

TEST_F(HeadlessScene, ImagesTurnWithTheirSpriteAndStayInsideTheirClip) {
    auto picture = Texture2D::Create(2, 1);  // red on the left, blue on the right
    picture->SetPixel(0, 0, {0xE5, 0x39, 0x35, 255});
    picture->SetPixel(1, 0, {0x1E, 0x88, 0xE5, 255});
    // The texture's key serves as the sprite's name, so a picture made in memory is drawn without
    // any file.
    auto* turned = AddSprite(world, picture->key(), {-1.5f, 2}, {2, 1}, Color::White());
    turned->transform().SetRotation(90.0f);  // the left half is now below
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawCommand clipped;  // the picture over 120..180 × 20..80, seen only left of x = 140
        clipped.kind = DrawCommand::Kind::Image;
        clipped.texture = picture->key();
        clipped.quad[0] = {120, 20};
        clipped.quad[1] = {180, 20};
        clipped.quad[2] = {180, 80};
        clipped.quad[3] = {120, 80};
        // Unclipped, red covers x from 120 to 150 and blue from 150 to 180. The clip must cut the
        // picture at 140 and not squeeze it, so only red is left.
        clipped.clip = ScreenRect{0, 0, 140, 300};
        FrameDrawList(world).Add(clipped);
    });
    auto shot = Frame();
    EXPECT_TRUE(Near(At(shot, ToScreen(-1.5f, 1.5f)), kRed));
    EXPECT_TRUE(Near(At(shot, ToScreen(-1.5f, 2.5f)), kBlue));
    // 0.7 from the centre: inside the unturned width of 2, outside the turned width of 1.
    EXPECT_TRUE(Near(At(shot, ToScreen(-2.2f, 2)), kPaper)) << "still as wide as before it turned";
    EXPECT_TRUE(Near(shot->GetPixel(130, 50), kRed));
    EXPECT_TRUE(Near(shot->GetPixel(160, 50), kPaper)) << "drawn outside its clip";
}

TEST_F(HeadlessScene, DirectFillPaintsWhatTheRendererPaints) {
    // The Gallery's kinds of shapes, translucent ones over others, clipped and not, with text and
    // a picture over them.
    AddSprite(world, "circle", {-1.5f, 2.5f}, {2.5f, 2.5f}, kRed);
    AddSprite(world, "roundedBox", {-0.5f, 2}, {2, 1.5f}, kBlue.WithAlpha(0.45f), 1);
    AddSprite(world, "capsule", {1.5f, -1}, {2.5f, 1}, Color::FromBytes(0x43, 0xA0, 0x47, 200));
    auto* line = AddLine(world, {{-3, -3}, {0, -1}, {3, -4}}, 0.5f, kInk.WithAlpha(0.6f));
    line->endColor = kRed.WithAlpha(0.9f);
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawCommand masked;
        masked.color = Color::FromBytes(0xFF, 0xC1, 0x07, 150);
        masked.vertices = {{0, 0}, {200, 0}, {200, 300}, {0, 0}, {200, 300}, {0, 300}};
        masked.clip = ScreenRect{30, 60, 50, 70};
        FrameDrawList(world).Add(masked);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = "Ink & paper";
        text.color = kInk.WithAlpha(0.8f);
        text.rect = {10, 100, 180, 40};
        text.clip = ScreenRect{0, 0, 120, 300};
        FrameDrawList(world).Add(text);
        DrawCommand picture;
        picture.kind = DrawCommand::Kind::Image;
        // No TempAssets is used in this test, so this picture comes from the usual resource root.
        picture.texture = "Image/Gallery/ball";
        picture.color = Color::White().WithAlpha(0.7f);
        picture.quad[0] = {120, 200};
        picture.quad[1] = {184, 200};
        picture.quad[2] = {184, 264};
        picture.quad[3] = {120, 264};
        FrameDrawList(world).Add(picture);
    });
    auto direct = Frame();

    // Differs from the fixture's display only in directFill. It draws the same world without
    // stepping another frame, so nothing can move between the two pictures.
    auto slow = Display::Open({.headless = true, .width = kWidth, .height = kHeight, .directFill = false});
    ASSERT_NE(slow, nullptr);
    slow->Render(world);
    auto viaRenderer = slow->ReadPixels({0, 0, float(kWidth), float(kHeight)});
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Pixel p = direct->GetPixel(x, y);
            Pixel q = viaRenderer->GetPixel(x, y);
            // Keeps the largest difference of any colour channel over the whole screen, so a
            // single bad pixel fails the test. Alpha is left out.
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    EXPECT_LE(worst, 3);  // the renderer rounds down where tinting and blending in memory round to the nearest
}

// Asks for one text with one setting changed at a time, so a stored layout handed out for the
// wrong size, weight or width gives a wrong line count or measure.
TEST(FontsTest, LayoutsAreKeptApartBySizeWeightAndWidth) {
    const std::string text = "MM MM MM";
    EXPECT_EQ(TextMetrics::Layout(text, 24, false, 60).size(), 3u);
    // A width of 0 means no limit, not a box with no room.
    EXPECT_EQ(TextMetrics::Layout(text, 24, false, 0).size(), 1u) << "the wrapped layout was given for no width";
    EXPECT_EQ(TextMetrics::Layout(text, 24, false, 1000).size(), 1u);
    // At half the size two of the "MM" groups fit side by side in 60 pixels, so two lines are
    // enough.
    EXPECT_EQ(TextMetrics::Layout(text, 12, false, 60).size(), 2u) << "the larger size's layout was given";
    float regular = TextMetrics::Measure(text, 24, false).x;
    float bold = TextMetrics::Measure(text, 24, true).x;
    EXPECT_GT(bold, regular);
    // The first question again, after the others: they must not have replaced its answer.
    EXPECT_EQ(TextMetrics::Layout(text, 24, false, 60).size(), 3u);
    Fonts::CloseAll();
    EXPECT_EQ(TextMetrics::Measure(text, 24, false).x, regular) << "measured again with the fonts opened again";
}

TEST(FontsTest, PixelSizesStayInABoundedRange) {
    // Rounds to the nearest pixel, then holds the result between 1 and the maximum. NaN needs care
    // because it fails ordered comparisons and has no defined conversion to int; it must end up as
    // 1.
    const std::pair<float, int> cases[] = {{24.4f, 24}, {0.2f, 1}, {-5.0f, 1}, {std::nanf(""), 1}, {1e9f, Fonts::kMaxPixelSize}};
    for (auto [size, pixels] : cases) EXPECT_EQ(Fonts::PixelSize(size), pixels) << size;
    EXPECT_GT(TextMetrics::Measure("Wide", 1e9f).x, 0.0f);  // drawn at the largest size, not refused
}
